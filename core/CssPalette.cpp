#include "CssPalette.h"

#include "CssColorReading.h"
#include "CssSyntax.h"
#include "PaletteEntries.h"
#include "Utf16.h"

namespace {
// One "<lead><identifier>: #rrggbb;" line a color.
std::string Declarations(const TStringList &items, std::string_view lead)
{
    std::string text;
    for (const TPaletteEntry &entry : PaletteEntries(items)) {
        text += std::string(lead) + entry.Identifier + ": " + LowerColorCode(entry.Color)
            + ";\n";
    }
    return text;
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
        || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsCssBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsCssBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads a style sheet once from start to end, keeping only the colors it declares: each step
// moves forward, so the time is linear in the text's length, and values are looked at where they
// stand in the text.
class TStyleSheetReader
{
public:
    explicit TStyleSheetReader(std::string_view text) : Text(text) { }

    std::optional<TStringList> Read()
    {
        for (;;) {
            SkipBlanksAndComments();
            if (Position == Text.size())
                break;
            const char c = Text[Position];
            if (c == '}') {
                CloseBlock();
            } else if (c == ';') {
                ++Position;
            } else if (!(c == '$' || Text.substr(Position).starts_with("--")) || !Declaration()) {
                OtherStatement();
            }
        }
        if (!Declared)
            return std::nullopt;
        return std::move(Items);
    }

private:
    bool At(std::string_view text) const { return Text.substr(Position).starts_with(text); }

    // "/* */" to its end, and "//" to the end of its line.
    bool SkipComment()
    {
        if (At("/*")) {
            Position = CommentEnd(Text, Position);
            return true;
        }
        if (!At("//"))
            return false;
        Position = std::min(Text.find_first_of("\r\n\f", Position), Text.size());
        return true;
    }

    void SkipBlanksAndComments()
    {
        for (;;) {
            if (Position < Text.size() && IsCssBlank(Text[Position]))
                ++Position;
            else if (!SkipComment())
                return;
        }
    }

    // A string to its closing quote, or to the end of its line where CSS ends one not closed.
    void SkipString()
    {
        const char quote = Text[Position++];
        while (Position < Text.size() && Text[Position] != quote && Text[Position] != '\n')
            Position += Text[Position] == '\\' ? 2 : 1;
        Position
            = std::min(Position + (Position < Text.size() && Text[Position] == quote), Text.size());
    }

    // An unquoted url(), whose text may hold "//" and "/*": to its ")".
    bool SkipUrl()
    {
        if (!IsKeyword(Text.substr(Position, 4), "url(")
            || (Position > 0 && IsNameChar(Text[Position - 1])))
            return false;
        std::size_t at = Position + 4;
        while (at < Text.size() && IsCssBlank(Text[at]))
            ++at;
        if (at < Text.size() && (Text[at] == '"' || Text[at] == '\''))
            return false; // a function whose argument is a string
        while (at < Text.size() && Text[at] != ')')
            at += Text[at] == '\\' ? 2 : 1;
        Position = std::min(at + 1, Text.size());
        return true;
    }

    // Moves to the first of the stops outside comments, strings, url() and brackets, or to the
    // end, and notes the last "!" outside brackets on the way.
    void ScanTo(std::string_view stops)
    {
        int nesting = 0;
        LastBang = std::string_view::npos;
        while (Position < Text.size()) {
            const char c = Text[Position];
            if (nesting == 0 && stops.find(c) != std::string_view::npos)
                return;
            if (c == '"' || c == '\'') {
                SkipString();
            } else if (!SkipComment() && !SkipUrl()) {
                if (c == '(' || c == '[' || c == '{')
                    ++nesting;
                else if ((c == ')' || c == ']' || c == '}') && nesting > 0)
                    --nesting;
                else if (c == '!' && nesting == 0)
                    LastBang = Position;
                Position += c == '\\' ? 2 : 1;
            }
        }
        Position = Text.size();
    }

    // "--name:" or "$name:" and its value up to ";" or the block's "}"; false, with nothing read,
    // when what stands here is no such declaration.
    bool Declaration()
    {
        const std::size_t start = Position;
        Position += Text[Position] == '$' ? 1 : 2;
        const std::size_t nameStart = Position;
        while (Position < Text.size() && (IsNameChar(Text[Position]) || Text[Position] == '\\'))
            Position += Text[Position] == '\\' ? 2 : 1;
        Position = std::min(Position, Text.size());
        std::string_view name = Text.substr(nameStart, Position - nameStart);
        SkipBlanksAndComments();
        if (name.empty() || !At(":")) {
            Position = start;
            return false;
        }
        Declared = true;
        const std::size_t valueStart = ++Position;
        ScanTo(";}");
        std::string_view value = Text.substr(valueStart, Position - valueStart);
        if (LastBang != std::string_view::npos) {
            const std::string_view flag
                = TrimBlanks(Text.substr(LastBang + 1, Position - LastBang - 1));
            if (IsKeyword(flag, "important") || IsKeyword(flag, "default"))
                value = Text.substr(valueStart, LastBang - valueStart);
        }
        if (const std::optional<TColorChannels> color = ReadCssColor(value)) {
            if (ThemeDepth != 0 && IsKeyword(name.substr(0, 6), "color-"))
                name.remove_prefix(6);
            Items.push_back(PaletteItem(*color, name));
        }
        return true;
    }

    // A declaration of another kind, a rule's selector or an at-rule: up to its ";", or into its
    // block.
    void OtherStatement()
    {
        const std::size_t start = Position;
        ScanTo(";{}");
        if (Position == Text.size() || Text[Position] != '{')
            return;
        ++Position;
        ++Depth;
        const std::size_t afterName = start + 6;
        if (ThemeDepth == 0 && IsKeyword(Text.substr(start, 6), "@theme")
            && !(afterName < Text.size() && IsNameChar(Text[afterName])))
            ThemeDepth = Depth;
    }

    void CloseBlock()
    {
        ++Position;
        if (Depth == 0)
            return; // a stray "}"
        if (Depth == ThemeDepth)
            ThemeDepth = 0;
        --Depth;
    }

    std::string_view Text;
    std::size_t Position = 0;
    std::size_t LastBang = std::string_view::npos;
    int Depth = 0; // of the blocks open here
    int ThemeDepth = 0; // of the @theme block open here, 0 outside one
    bool Declared = false;
    TStringList Items;
};
} // namespace

std::string JoinCssProperties(const TStringList &items)
{
    return ":root {\n" + Declarations(items, "  --") + "}\n";
}

std::string JoinScssVariables(const TStringList &items)
{
    return Declarations(items, "$");
}

std::string JoinTailwindTheme(const TStringList &items)
{
    return "@theme {\n" + Declarations(items, "  --color-") + "}\n";
}

std::optional<TStringList> SplitCssPalette(std::string_view bytes)
{
    return TStyleSheetReader(WithoutByteOrderMark(bytes)).Read();
}
