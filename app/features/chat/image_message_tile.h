#pragma once

#include <QWidget>

class BuildCachedNetworkImage;

// A picture message, at the right for one's own; a tap opens it full screen.
class ImageMessageTile : public QWidget
{
    Q_OBJECT

public:
    ImageMessageTile(const QString &url, bool mine, QWidget *parent = nullptr);

    BuildCachedNetworkImage *picture() const { return m_picture; }
    // Opens the picture full screen above this tile's page.
    void open();

    static constexpr int side = 180;

private:
    QString m_url;
    BuildCachedNetworkImage *m_picture = nullptr;
};
