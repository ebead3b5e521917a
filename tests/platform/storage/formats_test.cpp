/*
 * Checks that JSON and XML survive writing and reading, and that malformed or very deeply nested
 * text gives an empty result.
 */
#include <gtest/gtest.h>

#include "platform/storage/json.h"
#include "platform/storage/xml.h"

namespace velk {
namespace {

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(Json, KeepsOrderAndTypes) {
    const Json json = Json::Object{{"z", 0.1f}, {"a", Json::Array{1, true, "x\"", Json()}}};
    // 0.1f comes out in the few digits that identify the float, not as the 0.10000000149 it
    // becomes as a double.
    EXPECT_EQ(json.ToString(), R"({"z":0.1,"a":[1,true,"x\"",null]})");
    EXPECT_EQ(Json::Parse(json.ToIndentedString()), json);
    EXPECT_TRUE(json["z"]["no object"].isNull());
    // These parse, but none is an int: a number with a fraction part, 2^31, which is one past the
    // largest int, 2^64 - 1, and a string.
    for (const char* text : {"1.0", "2147483648", "18446744073709551615", "\"1\""}) {
        EXPECT_FALSE(Json::Parse(text).value().AsInt()) << text;
    }
}

TEST(Json, RefusesWhatIsMalformedOrEndlesslyNested) {
    // 1e999 is beyond the range of a double. The nested text is well formed, so its depth alone is
    // refused; unlimited recursion could exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("{} x"), std::string("1e999"), Repeated("[", 200'000) + Repeated("]", 200'000)}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

TEST(Xml, ReadsBackWhatItWrites) {
    XmlElement root{"Run"};
    root.AddChild("b").AddAttribute("pos", "<1;\"2\"&3>");
    root.AddChild("t");
    const XmlElement read = XmlElement::Parse(root.ToDocument()).value();
    EXPECT_EQ(read.name, "Run");
    // Ends the test on a wrong count, because the lines below index both children.
    ASSERT_EQ(read.children.size(), 2u);
    EXPECT_EQ(read.children[0].Attribute("pos"), "<1;\"2\"&3>");
    EXPECT_FALSE(read.children[1].Attribute("pos"));
}

TEST(Xml, RefusesWhatIsMalformedOrEndlesslyNested) {
    for (const std::string& text :
         {std::string(), std::string("<a><b></a>"), Repeated("<a>", 200'000) + Repeated("</a>", 200'000)}) {
        EXPECT_FALSE(XmlElement::Parse(text)) << text.substr(0, 10);
    }
}

} // namespace
} // namespace velk
