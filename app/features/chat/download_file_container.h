#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

// A file message: "İndir", a download button and the file's name.
class DownloadFileContainer : public QWidget
{
    Q_OBJECT

public:
    DownloadFileContainer(const QString &url,
                          const QString &fileName,
                          bool mine,
                          QWidget *parent = nullptr);

    // Only an http(s) address on the ERP server's own host is opened: a peer's message must not
    // send the user anywhere else.
    static bool mayOpen(const QString &url);
    // Hands the address to the platform's opener when it may be opened; false otherwise.
    static QCoro::Task<bool> download(QString url);
};
