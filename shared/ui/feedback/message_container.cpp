/*
 * Derives the look from the type string while constructing: the string picks the border colour
 * through borderColor and also names the GIF. The labels, the layout, the movie and a given HTML
 * widget become children of the frame, so it deletes them with itself. Type and message are kept
 * as passed, even when an HTML widget is shown in place of the message.
 */
#include "shared/ui/feedback/message_container.h"

#include "shared/base/util_for_assets.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

#include <optional>

std::optional<QColor> MessageContainer::borderColor(const QString &type)
{
    if (type == u"error")
        return QColor(Qt::red);
    if (type == u"success")
        return QColor(Qt::green);
    if (type == u"warn")
        return QColor(Qt::yellow);
    return std::nullopt;
}

MessageContainer::MessageContainer(const QString &type,
                                   const QString &message,
                                   QWidget *html,
                                   QWidget *parent)
    : QFrame(parent)
    , m_type(type)
    , m_message(message)
{
    setObjectName(QStringLiteral("MessageContainer"));
    const auto color = borderColor(type);
    // The id selector keeps the border off the child labels, which are QFrames too. A type without
    // a colour still gets the 2px border, just transparent, so the content sits at the same place;
    // "error" gives #ff0000.
    setStyleSheet(QStringLiteral("#MessageContainer { border: 2px solid %1; border-radius: 10px; }")
                          .arg(color ? color->name() : QStringLiteral("transparent")));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("MessageContainerPicture"));
    picture->setFixedSize(75, 75);
    m_movie = new QMovie(
            UtilForAssets::path(QStringLiteral("gifs/") + type + QStringLiteral(".gif")),
            QByteArray(),
            this);
    m_movie->setScaledSize(QSize(75, 75));
    picture->setMovie(m_movie);
    // When the GIF cannot be read the movie is not started, and the label stays an empty 75 x 75
    // square.
    if (m_movie->isValid())
        m_movie->start();
    layout->addWidget(picture, 0, Qt::AlignVCenter);

    if (html) {
        html->setParent(this);
        layout->addWidget(html, 1, Qt::AlignCenter);
    } else {
        auto *title = new QLabel(message, this);
        title->setObjectName(QStringLiteral("MessageContainerTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title, 1);
    }
}
