// The baked form of a document: its plain length, then the deflated tree. A node is its kind, followed by its text or
// by its contents. Counts take seven bits a byte.

#include <fmt/core.h>
#include <zlib.h>

#include "platform/core/value.h"

namespace velk {
namespace {

// Writes the low seven bits first and sets the top bit on a byte when more follow. 300 becomes
// 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7 leaves 2.
void PutCount(std::string& out, std::size_t count) {
    for (; count >= 0x80; count >>= 7) out += static_cast<char>(count | 0x80);
    out += static_cast<char>(count);
}

void PutText(std::string& out, std::string_view text) {
    PutCount(out, text.size());
    out += text;
}

void PutValue(std::string& out, const Value& value) {
    out += static_cast<char>(value.kind());
    if (value.isNothing()) return;
    if (value.isText()) return PutText(out, value.text());
    const std::vector<Value>& contents = value.isMap() ? value.entries() : value.items();
    PutCount(out, contents.size());
    for (const Value& part : contents) {
        if (value.isMap()) PutText(out, part.key());
        PutValue(out, part);
    }
}

// Reads from the front of `rest`, which shrinks with each Take. Both views are borrowed, so the
// bytes and the file name must outlive it.
struct Unpacker {
    std::string_view rest;
    std::string_view file;

    [[noreturn]] void Fail() const { throw ContentError(fmt::format("{}: the file is damaged", file)); }

    std::string_view Take(std::size_t size) {
        if (size > rest.size()) Fail();
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::size_t TakeCount() {
        // Four bytes of seven bits, so the largest count is 268,435,455. A fourth byte that still
        // announces another ends in Fail.
        constexpr int kMostBits = 28;
        std::size_t count = 0;
        for (int shift = 0; shift < kMostBits; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            count |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return count;
        }
        Fail();
    }

    std::string TakeText() { return std::string(Take(TakeCount())); }

    Value TakeValue() {
        const auto kind = static_cast<Value::Kind>(Take(1)[0]);
        if (kind == Value::Kind::Nothing) return {};
        if (kind == Value::Kind::Text) return Value(TakeText());
        Value value = kind == Value::Kind::Map ? Value::Map() : Value::List();
        const std::size_t count = TakeCount();
        // A node takes at least one byte, so a count above the bytes left cannot be true. Capping
        // it keeps a damaged count from reserving huge memory; the loop then fails in Take once
        // the bytes run out.
        value.contents().reserve(std::min(count, rest.size()));
        for (std::size_t i = 0; i < count; ++i) {
            if (value.isList()) {
                value.Append(TakeValue());
            } else {
                // The key is taken in a statement of its own because the order in which arguments
                // are evaluated is not fixed, and the key's bytes come before the entry's.
                std::string key = TakeText();
                value.Append(std::move(key), TakeValue());
            }
        }
        return value;
    }
};

} // namespace

std::string Value::Pack() const {
    std::string plain;
    PutValue(plain, *this);

    std::string packed;
    PutCount(packed, plain.size());
    const std::size_t header = packed.size();
    // The worst case for this input. compress() then puts the true length into `size`, and the
    // second resize cuts off the unused tail.
    uLongf size = compressBound(plain.size());
    packed.resize(header + size);
    const int status = compress(reinterpret_cast<Bytef*>(&packed[header]), &size,
                                reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    if (status != Z_OK) throw std::bad_alloc();
    packed.resize(header + size);
    return packed;
}

Value Value::Unpack(std::string_view packed, std::string_view file) {
    Unpacker outer{packed, file};
    std::string plain(outer.TakeCount(), '\0');
    uLongf size = plain.size();
    const int status = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                  reinterpret_cast<const Bytef*>(outer.rest.data()), outer.rest.size());
    // The stored length must match exactly: longer data does not fit the buffer, and shorter data
    // leaves `size` below it.
    if (status != Z_OK || size != plain.size()) outer.Fail();
    return Unpacker{plain, file}.TakeValue();
}

} // namespace velk
