#pragma once

#include "platform/ink/InkStroke.h"

#include <QByteArray>

/// Ink as a GIF that any viewer shows, with the strokes in an application extension block so that they can be edited
/// again. For any thread.
namespace Velq::InkFile {

/// No signature comes near this many bytes.
inline constexpr qint64 SizeLimit = 4 << 20;

/// Black on white, cut to the strokes. Throws Error, also when there are none.
QByteArray Encode(const std::vector<InkStroke>& strokes);

/// Nothing for a file that is damaged or carries no strokes. The picture is never unpacked.
std::vector<InkStroke> Decode(const QByteArray& gif);

/// The picture of a file that Encode made, pixel for pixel. Throws Error.
QByteArray ToPng(const QByteArray& gif);

} // namespace Velq::InkFile
