/*
 * Reads one line of a level's source into a PieceSource. The constructor sorts the keys three
 * ways: `size` and `walls` are read by hand, those that Describe lists are read as fields with
 * their ranges, and the rest go to `values` for the kind itself. The written body is kept, so that
 * Refuse and Fail can go by what was really given.
 */
#include "author/piece_source.h"

#include <fmt/core.h>

#include "platform/scene/fields.h"

namespace velk {
namespace {

// Far beyond any course, and near enough for a float to keep joints tight.
constexpr double kFarthest = 5000;

float ReadExtent(const Value& number) {
    if (number.real() <= 0 || number.real() > kFarthest) number.Expected("a size above 0 and up to 5000");
    return number.real();
}

} // namespace

PieceSource::PieceSource(const Value& line) : values(Value::Map()) {
    if (!line.isMap() || line.entries().size() != 1) line.Expected("one kind with its values, such as `floor: 8`");
    body = line.entries().front();
    kind = body.key();
    const std::string origin = body.origin();
    // The default name is the kind and what follows the last colon of the origin: a floor from
    // "a.yaml:12" is "floor@12".
    name = kind + "@" + origin.substr(origin.rfind(':') + 1);
    // A bare value, as in `floor: 8`, is the size; a kind with nothing after it keeps the
    // template's sizes.
    if (!body.isMap()) {
        if (!body.isNothing()) ReadSize(body);
        return;
    }

    const Fields fields(*this);
    Value placement = Value::Map();
    for (const Value& entry : body.entries()) {
        if (entry.key() == "size") {
            ReadSize(entry);
        } else if (entry.key() == "walls") {
            ReadWalls(entry);
        } else {
            (fields.Has(entry.key()) ? placement : values).Append(entry.key(), entry);
        }
    }
    // Read after the loop, so `width`, `height` or `length` replaces a number from a `size` list,
    // wherever it stands in the line.
    fields.Read(placement);
}

void PieceSource::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("width", sizes.width).Between(0.01, kFarthest);
    fields.Add("height", sizes.height).Between(0.01, kFarthest);
    fields.Add("length", sizes.length).Between(0.01, kFarthest);
    fields.Add("climb", climb).Between(-kFarthest, kFarthest);
    fields.Add("reverse", reverse);
    fields.Add("after", after);
    fields.Add("on", on);
    fields.Add("until", until);
    fields.Add("side", side);
    fields.Add("along", along).Between(-kFarthest, kFarthest);
    fields.Add("gap", gap).Between(-kFarthest, kFarthest);
    fields.Add("shift", shift).Between(-kFarthest, kFarthest);
    fields.Add("rise", rise).Between(-kFarthest, kFarthest);
    fields.Add("drop", drop).Between(-kFarthest, kFarthest);
    fields.Add("turn", turn).Between(-360, 360);
    fields.Add("radius", radius).Between(0, kFarthest);
    fields.Add("rotation", rotation);
    fields.Add("position", position).Between(-kFarthest, kFarthest);
    fields.Add("parent", parent);
    fields.Add("align", align);
    fields.Add("offset", offset).Between(-kFarthest, kFarthest);
    fields.Add("wallHeight", wallHeight).Between(0.05, kFarthest);
}

void PieceSource::ReadSize(const Value& size) {
    if (size.isText()) {
        singleSize = ReadExtent(size);
        return;
    }
    const std::vector<Value>& numbers = size.items();
    if (numbers.size() != 2 && numbers.size() != 3) size.Expected("[width, length] or [width, height, length]");
    // The last number is the length in both forms: [4, 8] is 4 wide and 8 long, and [4, 1, 8] adds
    // a height of 1.
    sizes.width = ReadExtent(numbers.front());
    sizes.length = ReadExtent(numbers.back());
    if (numbers.size() == 3) sizes.height = ReadExtent(numbers[1]);
}

void PieceSource::ReadWalls(const Value& edges) {
    for (const Value& word : edges.isList() ? edges.items() : std::vector{edges}) {
        if (word.text() == "both") {
            walls.insert(walls.end(), {Edge::left, Edge::right});
        } else if (word.text() == "all") {
            walls = {Edge::front, Edge::back, Edge::left, Edge::right};
        } else if (const auto edge = EnumNamed<Edge>(word.text())) {
            walls.push_back(*edge);
        } else {
            word.Expected("all, both, left, right, back or front");
        }
    }
    // Leaves each edge once: both and left together give left and right, not a second left wall.
    std::ranges::sort(walls);
    walls.erase(std::ranges::unique(walls).begin(), walls.end());
}

Sizes PieceSource::SizesFor(bool isTrack) const {
    Sizes result = sizes;
    if (singleSize) result.length = singleSize;
    // A single 3 makes track 3 long and leaves its width and height alone; anything else becomes 3
    // by 3 by 3. It also takes precedence over a `length` key.
    if (singleSize && !isTrack) result.width = result.height = singleSize;
    return result;
}

void PieceSource::Fail(std::string_view problem) const {
    // A default name is left out, as it only repeats the kind and the place.
    body.Fail(Has("name") ? fmt::format("{}: {}", name, problem) : std::string(problem));
}

void PieceSource::Refuse(std::initializer_list<std::string_view> keys, std::string_view how) const {
    // Goes by the keys as written, not by their values, so even `gap: 0` is refused where a gap
    // has no meaning.
    for (const std::string_view key : keys)
        if (Has(key)) Fail(fmt::format("`{}` means nothing for a piece that {}", key, how));
}

} // namespace velk
