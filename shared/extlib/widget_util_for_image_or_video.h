#pragma once

#include "shared/ui/my_image_file.h"

#include <QFileInfo>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Picture taking and choosing for the chat and the product pictures.
class WidgetUtilForImageOrVideo
{
public:
    // This platform has no camera picker: logs the failure and holds no file.
    static QCoro::Task<MyImageFile> getImageFromCamera();
    // The platform's file chooser on the pictures folder; no file when cancelled.
    static QCoro::Task<MyImageFile> getImageFromGallery();
    // The standard Base64 text of the file's bytes; empty for no file or one that cannot be read.
    static QString getFileAsBase64String(const std::optional<QFileInfo> &file);
};
