/*
 * Turns pen strokes into a GIF and back. Encode draws the strokes in 16 greys and also packs their
 * points into an application extension, which it writes between the screen descriptor and the
 * picture. Decode walks the records up to the picture and hands the extension with the right
 * identifier to Unpack, which checks the sum, the counts and the ranges. Writing fails by throwing
 * through Require, while reading yields an empty vector. giflib reads and writes through a
 * QBuffer, which the two callbacks find in UserData.
 */
#include "platform/ink/InkFile.h"

#include "core/Error.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <gif_lib.h>

namespace Velq::InkFile {
namespace {

// The block holds a checksum of what follows it: for each stroke a count, then x, y and pressure of each point. All is
// big-endian. A GIF's application identifier has eight letters and three more, here the version.
constexpr QByteArrayView ApplicationId = "VELQ-INK1.0";
// A GIF sub-block states its length in one byte, so it can carry no more than this.
constexpr int SubBlockSize = 255;
// Minutes of drawing, and still quick to paint.
constexpr std::size_t MostPoints = 50'000;
// That is 500,000 units. The limit on points alone would not do: 50,000 of them going from corner
// to corner would make a line of some 52 million.
constexpr double MostLength = 500 * InkPadSize.width();
// More than half of the thickest pen, which is 6.5 / 2 = 3.25 at full pressure, so the picture's
// edge does not cut the ink.
constexpr int Margin = 8;
constexpr int ShadeBits = 4;
constexpr int Shades = 1 << ShadeBits;

// The layout must stay in step with Unpack. With two bytes of checksum, four of count and three
// doubles per point, one stroke of two points takes 2 + 4 + 48 = 54 bytes.
QByteArray Pack(const std::vector<InkStroke>& strokes)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    for (const InkStroke& stroke : strokes) {
        out << quint32(stroke.Points.size());
        for (const InkPoint& point : stroke.Points)
            out << point.Position.x() << point.Position.y() << point.Pressure;
    }
    QByteArray checksum;
    QDataStream(&checksum, QIODevice::WriteOnly) << qChecksum(body);
    return checksum + body;
}

double LengthOf(const std::vector<InkStroke>& strokes)
{
    double length = 0;
    for (const InkStroke& stroke : strokes) {
        for (std::size_t index = 1; index < stroke.Points.size(); ++index)
            length += QLineF(stroke.Points[index - 1].Position, stroke.Points[index].Position).length();
    }
    return length;
}

std::vector<InkStroke> Unpack(const QByteArray& block)
{
    QDataStream in(block);
    quint16 checksum = 0;
    in >> checksum;
    // The status is tested first, because a block shorter than the checksum must not reach sliced.
    if (in.status() != QDataStream::Ok || checksum != qChecksum(block.sliced(sizeof checksum)))
        return {};

    // False for what is not a number, too.
    const auto upTo = [](double value, double most) { return value >= 0 && value <= most; };
    std::vector<InkStroke> strokes;
    for (std::size_t total = 0; !in.atEnd();) {
        quint32 count = 0;
        in >> count;
        total += count;
        // Tested before the vector is made, so that a damaged count does not decide how much
        // memory is taken. A stroke without points is refused because InkStroke::Paint reads the
        // first one unasked.
        if (count == 0 || total > MostPoints)
            return {};
        for (InkPoint& point : strokes.emplace_back(InkStroke{std::vector<InkPoint>(count)}).Points) {
            in >> point.Position.rx() >> point.Position.ry() >> point.Pressure;
            if (in.status() != QDataStream::Ok || !upTo(point.Position.x(), InkPadSize.width()) ||
                !upTo(point.Position.y(), InkPadSize.height()) || !upTo(point.Pressure, 1))
                return {};
        }
    }
    return LengthOf(strokes) <= MostLength ? strokes : std::vector<InkStroke>();
}

// The curves stay within the hull of their points, so the points' bounding box plus the margin
// holds all the ink. A lone point at (100, 50) gives an area of 16 by 16 pixels from (92, 42).
QImage Render(const std::vector<InkStroke>& strokes)
{
    QPolygonF places;
    for (const InkStroke& stroke : strokes)
        std::ranges::transform(stroke.Points, std::back_inserter(places), &InkPoint::Position);
    const QRect area = places.boundingRect().adjusted(-Margin, -Margin, Margin, Margin).toAlignedRect();

    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    for (const InkStroke& stroke : strokes)
        stroke.Paint(painter);
    return image;
}

int WriteBytes(GifFileType* file, const GifByteType* bytes, int count)
{
    return int(static_cast<QBuffer*>(file->UserData)->write(reinterpret_cast<const char*>(bytes), count));
}

int ReadBytes(GifFileType* file, GifByteType* bytes, int count)
{
    return int(static_cast<QBuffer*>(file->UserData)->read(reinterpret_cast<char*>(bytes), count));
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error("The picture of the signature could not be made.");
}

void PutScreen(GifFileType* file, QSize size)
{
    std::array<GifColorType, Shades> greys{};
    for (std::size_t shade = 0; shade < greys.size(); ++shade) {
        // Spreads the levels evenly from black to white: 255 / 15 is 17, so shade 1 is 17 and
        // shade 15 is 255.
        const auto level = GifByteType(shade * 255 / (Shades - 1));
        greys.at(shade) = {level, level, level};
    }
    const ColorMapObject palette{.ColorCount = Shades, .BitsPerPixel = ShadeBits, .Colors = greys.data()};
    // Selects GIF89a, the version that has application extensions. It must precede the screen
    // descriptor, since the header is written along with that.
    EGifSetGifVersion(file, true);
    Require(EGifPutScreenDesc(file, size.width(), size.height(), 8, Shades - 1, &palette));
}

void PutStrokes(GifFileType* file, const QByteArray& block)
{
    Require(EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE));
    Require(EGifPutExtensionBlock(file, int(ApplicationId.size()), ApplicationId.data()));
    // A block of 600 bytes goes out as pieces of 255, 255 and 90.
    for (qsizetype done = 0; done < block.size(); done += SubBlockSize) {
        const QByteArray piece = block.mid(done, SubBlockSize);
        Require(EGifPutExtensionBlock(file, int(piece.size()), piece.data()));
    }
    Require(EGifPutExtensionTrailer(file));
}

void PutPicture(GifFileType* file, const QImage& image)
{
    // Without a palette of its own, the picture uses the one from PutScreen.
    Require(EGifPutImageDesc(file, 0, 0, image.width(), image.height(), false, nullptr));
    std::vector<GifPixelType> line(std::size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Grey 0 becomes index 0, 128 becomes 128 * 16 / 256 = 8 and 255 becomes 15, so no index
        // leaves the palette.
        std::transform(pixels, pixels + image.width(), line.begin(),
                       [](QRgb pixel) { return GifPixelType(qGray(pixel) * Shades / 256); });
        Require(EGifPutLine(file, line.data(), image.width()));
    }
}

/// The content of `piece`, whose first byte is its length, and of the sub-blocks after it. Nothing when they break off.
std::optional<QByteArray> ReadSubBlocks(GifFileType* file, GifByteType* piece)
{
    QByteArray content;
    // giflib sets the piece to null at the terminator, so an extension without sub-blocks yields
    // empty content and not a failure.
    while (piece) {
        content.append(reinterpret_cast<const char*>(piece) + 1, piece[0]);
        if (!DGifGetExtensionNext(file, &piece))
            return std::nullopt;
    }
    return content;
}

} // namespace

QByteArray Encode(const std::vector<InkStroke>& strokes)
{
    Require(!strokes.empty());
    const QImage image = Render(strokes);
    QBuffer gif;
    gif.open(QIODevice::WriteOnly);
    {
        // Closing writes the GIF's trailer, so this scope has to end before the buffer's data is
        // taken.
        const auto close = [](GifFileType* file) { EGifCloseFile(file, nullptr); };
        const std::unique_ptr<GifFileType, decltype(close)> file(EGifOpen(&gif, WriteBytes, nullptr));
        Require(file && !image.isNull());
        PutScreen(file.get(), image.size());
        PutStrokes(file.get(), Pack(strokes));
        PutPicture(file.get(), image);
    }
    return gif.data();
}

std::vector<InkStroke> Decode(const QByteArray& gif)
{
    QBuffer source;
    source.setData(gif);
    source.open(QIODevice::ReadOnly);
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> file(DGifOpen(&source, ReadBytes, nullptr));

    // The strokes come before the picture, so reading ends there at the latest.
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    // Other extensions, such as comments, are read and passed over. A record of another type, or
    // an error, ends the search.
    while (file && DGifGetRecordType(file.get(), &record) && record == EXTENSION_RECORD_TYPE) {
        int kind = 0;
        GifByteType* first = nullptr;
        const auto content =
            DGifGetExtension(file.get(), &kind, &first) ? ReadSubBlocks(file.get(), first) : std::nullopt;
        if (!content)
            break;
        // PutStrokes wrote the identifier as the first sub-block, so it heads the joined content.
        if (kind == APPLICATION_EXT_FUNC_CODE && content->startsWith(ApplicationId))
            return Unpack(content->sliced(ApplicationId.size()));
    }
    return {};
}

QByteArray ToPng(const QByteArray& gif)
{
    QBuffer png;
    // An unreadable GIF gives a null image, whose save returns false, so one check covers both
    // steps. The image writer opens the buffer itself.
    Require(QImage::fromData(gif, "GIF").save(&png, "PNG"));
    return png.data();
}

} // namespace Velq::InkFile
