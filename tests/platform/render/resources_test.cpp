/*
 * Checks that pictures survive a trip through a PNG file and that broken pictures and materials
 * are refused with an error naming the place.
 */
#include <fstream>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bitmap, SurvivesAPngAndShrinksWithoutFringes) {
    const TemporaryFolder folder;
    Bitmap bitmap(2, 4);
    bitmap.setPixel(0, 0, {1, 0, 0, 1});
    bitmap.setPixel(1, 1, {0, 1, 0, 0});
    bitmap.WritePng(folder / "a.png");
    EXPECT_EQ(Bitmap::ReadPng(folder / "a.png").bytes, bitmap.bytes);
    // Colour is weighted by alpha: the first 2x2 block averages one opaque red pixel with three
    // clear ones, so alpha is 255 / 4 = 63 while red stays 255 and the clear green leaves no
    // trace.
    EXPECT_THAT(Bitmap::ReadPng(folder / "a.png", 2).bytes, testing::ElementsAre(255, 0, 0, 63, 0, 0, 0, 0));
}

TEST(Texture, ADamagedFileIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    Resources::SetFolder(folder.path());
    const std::string whole = Bitmap(64, 64).EncodePng();
    std::ofstream(folder / "Junk.png") << "not a picture";
    // The IEND chunk that closes a PNG takes 12 bytes, so losing 30 reaches into what comes before
    // it.
    std::ofstream(folder / "Cut.png") << whole.substr(0, whole.size() - 30);

    EXPECT_EQ(Texture::Load("Missing"), nullptr);
    EXPECT_THAT([] { Texture::Load("Junk"); }, ThrowsMessage<ContentError>(HasSubstr("Junk.png")));
    EXPECT_THAT([&] { Bitmap::ReadPng(folder / "Cut.png"); }, ThrowsMessage<ContentError>(HasSubstr("Cut.png")));
}

TEST(Material, AMistakeIsReportedWithItsLine) {
    for (const char* mistake : {"_Colour: top", "_Color: mauve", "blend: Foggy", "_MainTex: {texture: Nothing}"}) {
        const Value document = Value::ParseYaml(std::string("shader: Shaders/Unlit\n") + mistake, "m.yaml");
        EXPECT_THAT([&] { Material::Decode(document); }, ThrowsMessage<ContentError>(HasSubstr("m.yaml:2"))) << mistake;
    }
}

} // namespace
} // namespace velk
