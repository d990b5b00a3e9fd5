#pragma once

#include <deque>
#include <string>

// Lines of text kept as the bytes they were given, as a list holds them. A deque, so that adding
// to a long list never moves the lines it already holds: an Add to a list of a million lines costs
// what an Add to a short one does.
using TStringList = std::deque<std::string>;
