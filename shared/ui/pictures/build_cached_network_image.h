#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;

struct CachedNetworkImageOptions
{
    QString url;
    std::optional<double> width;
    std::optional<double> height;
    // A round avatar of `radius` over grey.
    bool circle = false;
    double radius = 20;
    // Shown while the picture loads, and when it cannot be had; the control takes them.
    QWidget *placeholder = nullptr;
    QWidget *errorWidget = nullptr;
};

// A picture from the server, kept in the store of downloaded pictures, fading in over 500 ms;
// an empty address shows nothing, and so does a picture that cannot be had (unless there is an
// error element or a round avatar to show).
class BuildCachedNetworkImage : public QWidget
{
    Q_OBJECT

public:
    explicit BuildCachedNetworkImage(CachedNetworkImageOptions options, QWidget *parent = nullptr);

    // Fetches a picture (a null picture: none); without one, WidgetUtilForImages::loadPictureAsync
    // fetches it through the store of downloaded pictures.
    using Loader = std::function<QCoro::Task<QPixmap>(QString url)>;
    static void setLoader(Loader loader);

    enum class State { empty, loading, shown, failed };
    State state() const { return m_state; }
    QPixmap picture() const { return m_picture; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load(QString url);
    void setState(State state);

    CachedNetworkImageOptions m_options;
    State m_state = State::empty;
    QPixmap m_picture;
    qreal m_opacity = 0;
};
