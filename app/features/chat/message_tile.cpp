#include "app/features/chat/message_tile.h"

#include "app/features/gorev_yonetimi/custom_shape.h"

#include <QHBoxLayout>
#include <QLabel>

const QColor MessageTile::sentColor = QColor(0xFF2855AE);
const QColor MessageTile::receivedColor = QColor(0xFFE4E9F2);

MessageTile::MessageTile(const QString &text, bool mine, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(mine ? QStringLiteral("GonderilenMesajBalonu")
                       : QStringLiteral("GelenMesajBalonu"));
    m_bubble = new QLabel(text);
    m_bubble->setObjectName(QStringLiteral("bubbleText"));
    m_bubble->setWordWrap(true);
    m_bubble->setTextFormat(Qt::PlainText);
    const QColor fill = mine ? sentColor : receivedColor;
    // The corner next to the tail stays square.
    m_bubble->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; font-size: 15px; padding: 8px 12px;"
                           " border-radius: 12px; %3 }")
                    .arg(fill.name(),
                         mine ? QStringLiteral("white") : QStringLiteral("#1B2B4B"),
                         mine ? QStringLiteral("border-top-right-radius: 0px;")
                              : QStringLiteral("border-top-left-radius: 0px;")));
    // The tail stands out at the bubble's square corner: top right when sent, top left when
    // received.
    auto *tail = new CustomShape(fill, !mine);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(mine ? 48 : 6, 3, mine ? 6 : 48, 3);
    row->setSpacing(0);
    if (mine) {
        row->addStretch(1);
        row->addWidget(m_bubble);
        row->addWidget(tail, 0, Qt::AlignTop);
    } else {
        row->addWidget(tail, 0, Qt::AlignTop);
        row->addWidget(m_bubble);
        row->addStretch(1);
    }
}

void MessageTile::resizeEvent(QResizeEvent *event)
{
    // A long text wraps at three quarters of the conversation's width; a short one keeps its
    // line (a word-wrapped label would break it early).
    const int widest = std::max(120, width() * 3 / 4);
    // The style's padding (12 a side) and a little room for rounding.
    const int padding = 30;
    m_bubble->ensurePolished();
    const QRect text = m_bubble->fontMetrics().boundingRect(
            QRect(0, 0, widest - padding, 100000), Qt::TextWordWrap, m_bubble->text());
    m_bubble->setMaximumWidth(widest);
    m_bubble->setMinimumWidth(std::min(widest, text.width() + padding));
    QWidget::resizeEvent(event);
}
