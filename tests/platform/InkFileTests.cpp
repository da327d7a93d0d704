/*
 * Takes pen strokes through GIF files that hold both a drawing and the exact points. Encode writes
 * the file, ToPng converts its picture and Decode gives back the points. Decode answers with an
 * empty list, not with an error or altered strokes, when the file is damaged or its values are
 * impossible.
 */
#include "platform/ink/InkFile.h"
#include "support/Testing.h"

#include <QImage>

#include <cmath>

namespace Velq {
namespace {

using Strokes = std::vector<InkStroke>;

Strokes Scribble()
{
    InkStroke wave;
    for (int x = 100; x <= 700; x += 10)
        wave.Points.push_back({{x + 0.25, 150 + 60 * std::sin(x / 40.0)}, x / 1000.0});
    return {wave, {{{{800, 40}}}}};
}

TEST(InkFile, IsAPictureThatCarriesItsStrokes)
{
    const QByteArray gif = InkFile::Encode(Scribble());
    EXPECT_EQ(InkFile::Decode(gif), Scribble());

    const QImage picture = QImage::fromData(gif, "GIF").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QImage::fromData(InkFile::ToPng(gif), "PNG").convertToFormat(QImage::Format_RGB32), picture);
    // The picture is cropped to the ink with about 8 pixels around it: from 100.25 to 800 is
    // 699.75, and 16 more make 715.75. The dot at y = 40 is the topmost ink, so it lies 8 from the
    // top and right edges.
    EXPECT_NEAR(picture.width(), 716, 1);
    EXPECT_EQ(picture.pixelColor(0, 0), Qt::white);
    EXPECT_EQ(picture.pixelColor(picture.width() - 8, 8), Qt::black) << "the dot";

    QSet<QRgb> shades;
    for (int x = 0; x < picture.width(); ++x)
        shades += picture.pixel(x, picture.height() / 2);
    EXPECT_GT(shades.size(), 4) << "the edges are not smooth";
}

TEST(InkFile, DamageNeverYieldsOtherStrokes)
{
    const QByteArray gif = InkFile::Encode(Scribble());
    // Strokes that come back equal are fine too, as the damage may have hit only the picture.
    const auto allOrNothing = testing::AnyOf(testing::IsEmpty(), testing::Eq(Scribble()));
    for (qsizetype place = 0; place < 1700; ++place) {
        QByteArray flipped = gif;
        flipped[place] = char(~gif[place]);
        ASSERT_THAT(InkFile::Decode(flipped), allOrNothing) << place;
        ASSERT_THAT(InkFile::Decode(gif.left(place)), allOrNothing) << place;
    }
}

TEST(InkFile, RefusesStrokesThatNoPadCouldHaveMade)
{
    // Builds the smallest file with one point in it. The checksum is right for any arguments, so a
    // refusal is due to the values. The length 27 is given because the literal contains zero
    // bytes.
    const auto fileWith = [](quint32 count, double x) {
        QByteArray body;
        QDataStream(&body, QIODevice::WriteOnly) << count << x << 10.0 << 0.5;
        QByteArray block;
        QDataStream(&block, QIODevice::WriteOnly) << qChecksum(body);
        block += body;
        // A screen of 65535 by 65535, which must not be allocated.
        return QByteArray("GIF89a\xff\xff\xff\xff\0\0\0\x21\xff\x0bVELQ-INK1.0", 27) + char(block.size()) + block +
               '\0' + ';';
    };
    // The same file with sane values is accepted, which gives the refusals below their meaning.
    EXPECT_EQ(InkFile::Decode(fileWith(1, 10)).size(), 1);
    for (const auto& [count, x] : {std::pair(0U, 10.0), {2, 10}, {0xffff'ffff, 10}, {1, 1e18}, {1, -1}, {1, NAN}})
        EXPECT_TRUE(InkFile::Decode(fileWith(count, x)).empty()) << count << ' ' << x;

    // Only 600 points, but 599 lines of 1000 each, so some 599,000 units to draw.
    InkStroke endless;
    for (int sweep = 0; sweep < 600; ++sweep)
        endless.Points.push_back({{sweep % 2 * 1000.0, 10}});
    EXPECT_TRUE(InkFile::Decode(InkFile::Encode({endless})).empty());
}

} // namespace
} // namespace Velq
