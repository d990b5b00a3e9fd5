# Sourced by the scripts that start a test program in an environment of its own (env -i), often as
# another user: what of the sanitizers' settings goes along.
# sanitizer_environment FOLDER: sets the array sanitizer_env to the ASAN_OPTIONS, LSAN_OPTIONS and
# UBSAN_OPTIONS that are set, as NAME=value words for env. The leak checker's suppressions file,
# wherever it is, is copied into FOLDER, readable by every user, and LSAN_OPTIONS names the copy.
sanitizer_environment() {
    local lsan_options=${LSAN_OPTIONS:-}
    if [[ $lsan_options =~ suppressions=([^:]+) ]]; then
        install -m 644 "${BASH_REMATCH[1]}" "$1/lsan.supp"
        lsan_options=${lsan_options/${BASH_REMATCH[1]}/$1/lsan.supp}
    fi
    sanitizer_env=(${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"}
        ${lsan_options:+LSAN_OPTIONS="$lsan_options"}
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})
}
