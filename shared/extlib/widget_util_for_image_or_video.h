#pragma once

#include "shared/ui/pictures/my_image_file.h"

#include <QFileInfo>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// Picture taking and choosing for the chat and the product pictures.
class WidgetUtilForImageOrVideo
{
public:
    // The installed camera source's picture; without one (this platform has no camera picker)
    // logs the failure and holds no file.
    static QCoro::Task<MyImageFile> getImageFromCamera();
    // Where camera pictures come from; an empty source restores the platform's.
    using CameraSource = std::function<QCoro::Task<MyImageFile>()>;
    static void setCameraSource(CameraSource source);
    // True when pictures can be taken here (a camera source is installed).
    static bool hasCamera();
    // The platform's file chooser on the pictures folder; no file when cancelled.
    static QCoro::Task<MyImageFile> getImageFromGallery();
    // The standard Base64 text of the file's bytes; empty for no file or one that cannot be read.
    static QString getFileAsBase64String(const std::optional<QFileInfo> &file);
};
