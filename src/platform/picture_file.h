#pragma once
// Reading a picture file: its path is bytes, as the system names the file,
// and only a regular file is read (a named pipe or a device is no picture and
// must not hold the program up). The bytes are decoded in memory.
#include <QImage>

#include <string>

namespace platform {

// The picture in the file at path, in format ("BMP"), or found from its
// contents when format is null; a null image when the file is missing, is not
// a regular file, is unreasonably large or is not a readable picture.
QImage ReadPictureFile(const std::string& path, const char* format = nullptr);

}  // namespace platform
