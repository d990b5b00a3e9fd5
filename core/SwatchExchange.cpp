#include "SwatchExchange.h"

#include "CieLab.h"
#include "Color.h"
#include "ColorListText.h"
#include "ItemName.h"
#include "PaletteEntries.h"
#include "Utf16.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr std::string_view Signature = "ASEF";
constexpr std::uint16_t ColorEntry = 0x0001;
constexpr std::uint16_t GlobalColor = 0;
// The name's count of UTF-16 units, its NUL included, is 16 bits.
constexpr std::size_t LongestName = std::numeric_limits<std::uint16_t>::max() - 1;

void AppendUint16(std::string &bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
}

void AppendUint32(std::string &bytes, std::uint32_t value)
{
    AppendUint16(bytes, static_cast<std::uint16_t>(value >> 16));
    AppendUint16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
}

// The name cut to what a color entry holds, never between the two halves of a character.
std::u16string EntryName(std::string_view name)
{
    std::u16string units = Utf16FromUtf8(name);
    if (units.size() > LongestName) {
        const bool splitsPair
            = units[LongestName - 1] >= 0xD800 && units[LongestName - 1] <= 0xDBFF;
        units.resize(splitsPair ? LongestName - 1 : LongestName);
    }
    return units;
}

std::string ColorEntryBlock(const TColorChannels &color, std::string_view name)
{
    const std::u16string units = EntryName(name);
    std::string block;
    AppendUint16(block, static_cast<std::uint16_t>(units.size() + 1));
    for (const char16_t unit : units)
        AppendUint16(block, unit);
    AppendUint16(block, 0);
    block += "RGB ";
    for (const TChannel channel : {color.Red, color.Green, color.Blue})
        AppendUint32(block, std::bit_cast<std::uint32_t>(static_cast<float>(channel / 255.0)));
    AppendUint16(block, GlobalColor);
    return block;
}

// Reads big-endian values from the front of the bytes it is given, and fails, reading nothing,
// where they end too soon.
class TReader
{
public:
    explicit TReader(std::string_view bytes) : FBytes(bytes) { }

    std::optional<std::string_view> Take(std::size_t count)
    {
        if (count > FBytes.size())
            return std::nullopt;
        const std::string_view taken = FBytes.substr(0, count);
        FBytes.remove_prefix(count);
        return taken;
    }

    std::optional<std::uint32_t> TakeUnsigned(std::size_t count)
    {
        const std::optional<std::string_view> taken = Take(count);
        if (!taken)
            return std::nullopt;
        std::uint32_t value = 0;
        for (const char byte : *taken)
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    std::optional<float> TakeFloat()
    {
        const std::optional<std::uint32_t> bits = TakeUnsigned(4);
        return bits ? std::optional(std::bit_cast<float>(*bits)) : std::nullopt;
    }

private:
    std::string_view FBytes;
};

// The name up to its NUL, which ends it even where the count says more.
std::optional<std::string> TakeName(TReader &reader)
{
    const std::optional<std::uint32_t> count = reader.TakeUnsigned(2);
    const std::optional<std::string_view> bytes = count ? reader.Take(2 * *count) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    std::u16string units;
    for (std::size_t index = 0; index + 1 < bytes->size(); index += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>((*bytes)[index]) << 8
                                                | static_cast<unsigned char>((*bytes)[index + 1]));
        if (unit == 0)
            break;
        units += unit;
    }
    return Utf8FromUtf16(units);
}

// A component clamped to its range; not a number reads as 0, which every range holds.
double Clamped(float value, double low, double high)
{
    return std::isnan(value) ? 0 : std::clamp<double>(value, low, high);
}

// A component of 0..1 as the nearest 8-bit level.
TChannel Level(double unit)
{
    return static_cast<TChannel>(std::lround(unit * 255));
}

// The first `count` of up to four components; nothing where the block ends first.
std::optional<std::array<float, 4>> TakeComponents(TReader &reader, std::size_t count)
{
    std::array<float, 4> components {};
    for (std::size_t index = 0; index < count; ++index) {
        const std::optional<float> value = reader.TakeFloat();
        if (!value)
            return std::nullopt;
        components[index] = *value;
    }
    return components;
}

std::size_t ComponentCount(std::string_view model)
{
    if (model == "RGB " || model == "LAB ")
        return 3;
    if (model == "CMYK")
        return 4;
    return model == "Gray" ? 1 : 0;
}

// The color in sRGB; nothing for a model we do not know or components cut short.
std::optional<TColorChannels> TakeColor(TReader &reader)
{
    const std::string_view model = reader.Take(4).value_or("");
    const std::size_t count = ComponentCount(model);
    const std::optional<std::array<float, 4>> components
        = count > 0 ? TakeComponents(reader, count) : std::nullopt;
    if (!components)
        return std::nullopt;
    const auto unit = [&](std::size_t index) { return Clamped((*components)[index], 0, 1); };
    if (model == "RGB ")
        return TColorChannels {Level(unit(0)), Level(unit(1)), Level(unit(2))};
    if (model == "Gray")
        return TColorChannels {Level(unit(0)), Level(unit(0)), Level(unit(0))};
    if (model == "CMYK") {
        const double white = 1 - unit(3);
        return TColorChannels {Level((1 - unit(0)) * white), Level((1 - unit(1)) * white),
                               Level((1 - unit(2)) * white)};
    }
    const auto ab = [&](std::size_t index) { return Clamped((*components)[index], -128, 127); };
    return CieLabToSrgb({unit(0) * 100, ab(1), ab(2)});
}

std::optional<std::string> ColorEntryItem(std::string_view block)
{
    TReader reader(block);
    const std::optional<std::string> name = TakeName(reader);
    const std::optional<TColorChannels> color = name ? TakeColor(reader) : std::nullopt;
    if (!color)
        return std::nullopt;
    std::string item = PaletteItem(*color, *name);
    const TItemParts parts = *SplitItem(item);
    if (IsOwnCode(parts.Name, parts.Code))
        item.resize(parts.Code.size());
    return item;
}
} // namespace

std::string JoinSwatchExchange(const TStringList &items)
{
    std::string blocks;
    std::uint32_t count = 0;
    for (const std::string &item : items) {
        const std::optional<TColor> color = ItemColor(item);
        if (!color)
            continue;
        const TColorChannels channels = SplitRGB(*color);
        const std::string_view name = SplitItem(item)->Name;
        const std::string block
            = ColorEntryBlock(channels, name.empty() ? ColorCode(channels) : std::string(name));
        AppendUint16(blocks, ColorEntry);
        AppendUint32(blocks, static_cast<std::uint32_t>(block.size()));
        blocks += block;
        ++count;
    }
    std::string bytes(Signature);
    AppendUint16(bytes, 1); // version 1.0
    AppendUint16(bytes, 0);
    AppendUint32(bytes, count);
    return bytes + blocks;
}

std::optional<TStringList> SplitSwatchExchange(std::string_view bytes)
{
    if (!bytes.starts_with(Signature))
        return std::nullopt;
    TStringList items;
    TReader reader(bytes);
    // The signature, the version and the block count, which a damaged file may overstate.
    if (!reader.Take(Signature.size() + 2 + 2 + 4))
        return items;
    while (true) {
        const std::optional<std::uint32_t> type = reader.TakeUnsigned(2);
        const std::optional<std::uint32_t> length = type ? reader.TakeUnsigned(4) : std::nullopt;
        const std::optional<std::string_view> block = length ? reader.Take(*length) : std::nullopt;
        if (!block)
            return items;
        if (*type != ColorEntry)
            continue;
        if (std::optional<std::string> item = ColorEntryItem(*block))
            items.push_back(std::move(*item));
    }
}
