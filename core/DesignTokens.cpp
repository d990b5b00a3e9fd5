#include "DesignTokens.h"

#include "Color.h"
#include "PaletteEntries.h"
#include "Rounding.h"
#include "Utf16.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
// nlohmann's ordered_map keeps the members in order but looks through all of them before adding
// one, which makes reading an object of n members take n² steps: a file of a megabyte took
// seconds. This one adds every member at the end; a repeated key is kept twice, and find() sees
// the first.
template<class Key, class T, class IgnoredLess = std::less<Key>,
         class Allocator = std::allocator<std::pair<const Key, T>>>
struct TAppendingMap : nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>
{
    using nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>::ordered_map;

    T &operator[](const Key &key) { return this->emplace_back(key, T()).second; }
};

using TJson = nlohmann::basic_json<TAppendingMap>;

constexpr std::string_view JsonBlanks = " \t\r\n";

// A channel 0..255 as a component 0..1 in thousandths: 0 and 1 stay integers, the rest print as
// their shortest decimal, which nlohmann's number output gives for the double nearest k / 1000.
TJson Component(TChannel channel)
{
    if (channel == 0 || channel == 255)
        return channel / 255;
    return DivRoundHalfEven(channel * 1000, 255) / 1000.0;
}

// A first reading that only checks the grammar and the nesting, stopping at the first object or
// array nested too deep: the reading into values has no such limit, and nlohmann's reading with a
// callback, which could stop it, takes n² steps for n objects in an array or object.
class TNestingCheck final : public nlohmann::json_sax<TJson>
{
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return ++Depth <= DesignTokensMaxNesting; }
    bool key(string_t &) override { return true; }
    bool end_object() override
    {
        --Depth;
        return true;
    }
    bool start_array(std::size_t) override { return ++Depth <= DesignTokensMaxNesting; }
    bool end_array() override
    {
        --Depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const TJson::exception &) override
    {
        return false;
    }

private:
    int Depth = 0;
};

const TJson *Member(const TJson &object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool IsColorType(const TJson *type)
{
    return type && type->is_string() && type->get_ref<const std::string &>() == "color";
}

int HexValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa", any case; the alpha is dropped.
std::optional<TColorChannels> HexColor(std::string_view text)
{
    if (text.empty() || text.front() != '#')
        return std::nullopt;
    text.remove_prefix(1);
    if (!std::ranges::all_of(text, IsHexDigit))
        return std::nullopt;
    const std::size_t width = (text.size() == 3 || text.size() == 4) ? 1
        : (text.size() == 6 || text.size() == 8)                     ? 2
                                                                     : 0;
    if (width == 0)
        return std::nullopt;
    const auto channel = [&](std::size_t index) {
        const int high = HexValue(text[index * width]);
        return width == 1 ? high * 17 : high * 16 + HexValue(text[index * width + 1]);
    };
    return TColorChannels {channel(0), channel(1), channel(2)};
}

std::optional<TChannel> SrgbChannel(const TJson &component)
{
    if (component == "none")
        return 0;
    if (!component.is_number())
        return std::nullopt;
    return static_cast<TChannel>(std::lround(std::clamp(component.get<double>(), 0.0, 1.0) * 255));
}

// A color token's value as written now (an object with its color space) or in earlier drafts (a
// hex string); nullopt for anything else, aliases included.
std::optional<TColorChannels> ColorOfValue(const TJson &value)
{
    if (value.is_string())
        return HexColor(value.get_ref<const std::string &>());
    if (!value.is_object())
        return std::nullopt;
    const TJson *space = Member(value, "colorSpace");
    const TJson *components = Member(value, "components");
    if (space && *space == "srgb" && components && components->is_array()
        && components->size() == 3) {
        const std::optional<TChannel> red = SrgbChannel((*components)[0]);
        const std::optional<TChannel> green = SrgbChannel((*components)[1]);
        const std::optional<TChannel> blue = SrgbChannel((*components)[2]);
        if (red && green && blue)
            return TColorChannels {*red, *green, *blue};
    }
    const TJson *hex = Member(value, "hex");
    return hex && hex->is_string() ? HexColor(hex->get_ref<const std::string &>()) : std::nullopt;
}

// The path of an alias "{group.token}", or nothing when the value is no alias.
std::optional<std::string_view> AliasPath(const TJson &value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::string_view text = value.get_ref<const std::string &>();
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    return text.substr(1, text.size() - 2);
}

// A name cut to DesignTokensMaxName bytes, at the start of a UTF-8 character.
void CutName(std::string &name)
{
    if (name.size() <= DesignTokensMaxName)
        return;
    std::size_t size = DesignTokensMaxName;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    name.resize(size);
}

struct TToken
{
    const TJson *Value;
    const TJson *Type; // its own "$type" member or the nearest enclosing group's; may be null
    std::string Name;
};

// Where a key of a group leads: to a token or to another group, each by its index.
struct TTarget
{
    bool Token;
    std::size_t Index;
};

// The tokens of a document and the way to them by their paths, for the aliases.
class TTokenTree
{
public:
    explicit TTokenTree(const TJson &root) { Walk(root, 0, Member(root, "$type"), {}); }

    // The colors of the color tokens as items, aliases followed.
    TStringList Items();

private:
    struct TResolved
    {
        std::optional<TColorChannels> Color;
        const TJson *Type = nullptr; // the type of the token the chain ends at
    };

    void Walk(const TJson &group, std::size_t groupIndex, const TJson *type,
              const std::string &path);
    std::optional<std::size_t> Find(std::string_view path) const;
    TResolved Resolve(std::size_t token);

    std::vector<TToken> Tokens;
    std::map<std::pair<std::size_t, std::string_view>, TTarget> Keys; // (group, key) to target
    std::size_t Groups = 1; // the root is group 0
    enum class TState { Unvisited, Visiting, Resolved };
    std::vector<TState> States;
    std::vector<TResolved> Results;
};

void TTokenTree::Walk(const TJson &group, std::size_t groupIndex, const TJson *type,
                      const std::string &path)
{
    for (auto member = group.begin(); member != group.end(); ++member) {
        const std::string &key = member.key();
        if (key.starts_with('$') || !member->is_object())
            continue;
        std::string name = path.empty() ? key : path + '-' + key;
        CutName(name);
        const TJson *ownType = Member(*member, "$type");
        if (const TJson *value = Member(*member, "$value")) {
            Keys.insert_or_assign({groupIndex, key}, TTarget {true, Tokens.size()});
            Tokens.push_back({value, ownType ? ownType : type, std::move(name)});
        } else {
            const std::size_t index = Groups++;
            Keys.insert_or_assign({groupIndex, key}, TTarget {false, index});
            Walk(*member, index, ownType ? ownType : type, name);
        }
    }
}

std::optional<std::size_t> TTokenTree::Find(std::string_view path) const
{
    std::size_t group = 0;
    while (true) {
        const std::size_t dot = path.find('.');
        const auto found = Keys.find({group, path.substr(0, dot)});
        if (found == Keys.end())
            return std::nullopt;
        if (dot == std::string_view::npos)
            return found->second.Token ? std::optional(found->second.Index) : std::nullopt;
        if (found->second.Token)
            return std::nullopt;
        group = found->second.Index;
        path.remove_prefix(dot + 1);
    }
}

// Follows the chain of aliases from a token to the token that holds a value. Every token is
// followed once: the chain's end is kept for each token on it, and a token met again on the
// chain being followed is a cycle, which gives no color.
TTokenTree::TResolved TTokenTree::Resolve(std::size_t token)
{
    std::vector<std::size_t> chain;
    TResolved result;
    for (std::size_t current = token;;) {
        if (States[current] == TState::Resolved) {
            result = Results[current];
            break;
        }
        if (States[current] == TState::Visiting)
            break;
        States[current] = TState::Visiting;
        chain.push_back(current);
        const TToken &step = Tokens[current];
        if (const std::optional<std::string_view> path = AliasPath(*step.Value)) {
            const std::optional<std::size_t> target = Find(*path);
            if (!target)
                break;
            current = *target;
            continue;
        }
        result = {ColorOfValue(*step.Value), step.Type};
        break;
    }
    for (const std::size_t index : chain) {
        States[index] = TState::Resolved;
        Results[index] = result;
    }
    return result;
}

TStringList TTokenTree::Items()
{
    States.assign(Tokens.size(), TState::Unvisited);
    Results.assign(Tokens.size(), {});
    TStringList items;
    for (std::size_t index = 0; index < Tokens.size(); ++index) {
        const TResolved resolved = Resolve(index);
        // A token without a type of its own or its groups' has its target's.
        const TJson *type = Tokens[index].Type ? Tokens[index].Type : resolved.Type;
        const bool targetIsColor = !resolved.Type || IsColorType(resolved.Type);
        if (resolved.Color && IsColorType(type) && targetIsColor)
            items.push_back(PaletteItem(*resolved.Color, Tokens[index].Name));
    }
    return items;
}
} // namespace

std::string JoinDesignTokens(const TStringList &items)
{
    TJson document = TJson::object();
    for (const TPaletteEntry &entry : PaletteEntries(items)) {
        const TColorChannels &color = entry.Color;
        TJson value = TJson::object();
        value["colorSpace"] = "srgb";
        value["components"] = {Component(color.Red), Component(color.Green), Component(color.Blue)};
        value["hex"] = LowerColorCode(color);
        TJson token = TJson::object();
        token["$type"] = "color";
        token["$value"] = std::move(value);
        // The identifiers are unique: added at the end without looking for them first.
        document.get_ref<TJson::object_t &>()[entry.Identifier] = std::move(token);
    }
    return document.dump(2) + '\n';
}

std::optional<TStringList> SplitDesignTokens(std::string_view bytes)
{
    bytes = WithoutByteOrderMark(bytes);
    const std::size_t start = bytes.find_first_not_of(JsonBlanks);
    if (start == std::string_view::npos || bytes[start] != '{')
        return std::nullopt;
    TNestingCheck check;
    if (!TJson::sax_parse(bytes, &check))
        return TStringList();
    // With the grammar checked the reading cannot fail; nlohmann's exceptions are caught all the
    // same, so that none ever reaches the caller.
    try {
        const TJson document = TJson::parse(bytes);
        return TTokenTree(document).Items();
    } catch (const TJson::exception &) {
        return TStringList();
    }
}
