#pragma once
// A picture kept as its QImage's own bytes (format, size, row length, colour
// table, rows), so that it comes back pixel for pixel with nothing to decode.
// The build draws the program's start-up pictures once and keeps them in
// this form; the program only points a QImage at the bytes.
#include <QByteArray>
#include <QImage>

namespace art {

QByteArray RawPictureBytes(const QImage& picture);

// The picture the bytes hold, or a null image if they hold none. When the
// rows lie 4-byte aligned the image shares the bytes (which must then outlive
// it and every copy that has not been written to); otherwise it copies them.
QImage RawPicture(const uchar* bytes, qsizetype size);

}  // namespace art
