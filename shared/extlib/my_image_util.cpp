#include "shared/extlib/my_image_util.h"

#include "shared/base/util_for_assets.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {

// Draws the picture centred and as large as fits, keeping its aspect ratio.
class SvgPicture final : public QWidget
{
public:
    explicit SvgPicture(const QString &file)
        : m_renderer(file, this)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    bool isValid() const { return m_renderer.isValid(); }
    QSize sizeHint() const override { return isValid() ? m_renderer.defaultSize() : QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!isValid())
            return;
        QSizeF picture = m_renderer.viewBoxF().size();
        if (picture.isEmpty())
            picture = m_renderer.defaultSize();
        picture.scale(size(), Qt::KeepAspectRatio);
        const QRectF target((width() - picture.width()) / 2,
                            (height() - picture.height()) / 2,
                            picture.width(),
                            picture.height());
        QPainter painter(this);
        m_renderer.render(&painter, target);
    }

private:
    QSvgRenderer m_renderer;
};

} // namespace

QWidget *MyImageUtil::svgAsset(const QString &path)
{
    auto *picture = new SvgPicture(UtilForAssets::path(path));
    picture->setObjectName(QStringLiteral("svgAsset"));
    return picture;
}
