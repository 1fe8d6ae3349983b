#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QUrl>
#include <QWidget>

class QMovie;

// A picture of a fixed size loaded from an http(s) address. A grey placeholder stands in while
// it loads and stays when it cannot be loaded; nothing is reported and nothing retried.
class NetworkPicture : public QWidget
{
    Q_OBJECT

public:
    enum class State { loading, loaded, failed };

    NetworkPicture(const QUrl &address, QSize size, bool useDiskCache, QWidget *parent = nullptr);

    State state() const { return m_state; }
    QUrl address() const { return m_address; }
    bool isAnimated() const { return m_movie != nullptr; }
    QSize sizeHint() const override { return m_size; }

Q_SIGNALS:
    void finished(bool loaded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showBytes(const QByteArray &bytes);

    QUrl m_address;
    QSize m_size;
    State m_state = State::loading;
    QPixmap m_pixmap;
    QMovie *m_movie = nullptr;
};
