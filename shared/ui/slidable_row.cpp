/*
 * Stacks a movable tile over a pane of action buttons and slides the tile right to uncover them.
 * Mouse events on the tile and the avatar go through eventFilter(), which turns them into a drag
 * or a tap. Drags call setOffset() directly, while open() and close() animate toward their target
 * through slideTo(). Both ways end in setOffset(), which clamps m_offset and moves the tile, so
 * m_offset is the one record of how far the row is open.
 */
#include "shared/ui/slidable_row.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

class Avatar : public QWidget
{
public:
    Avatar(QColor color, QWidget *parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(rect());
    }

private:
    QColor m_color;
};

} // namespace

// The pane is created before the tile, so the tile is stacked above it and covers it while closed.
// Both are placed by hand in resizeEvent() and setOffset(), not by a layout.
SlidableRow::SlidableRow(QWidget *context,
                         QString key,
                         QColor avatarColor,
                         QString title,
                         QString subtitle,
                         SlidableHandler onAvatar,
                         SlidableHandler onRow,
                         QList<SlidableAction> startActions,
                         QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_key(std::move(key))
    , m_onAvatar(std::move(onAvatar))
    , m_onRow(std::move(onRow))
    , m_actions(std::move(startActions))
    , m_pane(new QWidget(this))
    , m_tile(new QWidget(this))
    , m_anim(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("slidableRow"));
    auto *paneLayout = new QHBoxLayout(m_pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    for (const SlidableAction &action : std::as_const(m_actions)) {
        auto *button = new QPushButton(action.label);
        button->setIcon(KitIcons::icon(action.icon, Qt::white, 24));
        button->setIconSize(QSize(22, 22));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                             " border: none; border-radius: 0; padding: 4px;"
                                             " font-weight: 600; }")
                                      .arg(action.background.name()));
        // The action is captured by value, so the click does not depend on the loop's reference.
        // m_context is a QPointer, so the handler gets null once the context widget is destroyed.
        connect(button, &QPushButton::clicked, this, [this, action] {
            close();
            if (action.handler)
                action.handler(m_context, action.key);
        });
        m_buttons.push_back(button);
        paneLayout->addWidget(button, 1);
    }
    m_pane->setVisible(canSlide());

    m_tile->setObjectName(QStringLiteral("slidableTile"));
    // Without an opaque background the action buttons would show through the closed tile.
    m_tile->setAutoFillBackground(true);
    QPalette pal = m_tile->palette();
    pal.setColor(QPalette::Window, ThemeData::current().colorScheme.surface);
    m_tile->setPalette(pal);
    auto *row = new QHBoxLayout(m_tile);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    m_avatar = new Avatar(avatarColor, m_tile);
    m_avatar->installEventFilter(this);
    row->addWidget(m_avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("slidableTitle"));
    titleLabel->setStyleSheet(QStringLiteral("font-size: 16px;"));
    auto *subtitleLabel = new QLabel(subtitle);
    subtitleLabel->setObjectName(QStringLiteral("slidableSubtitle"));
    subtitleLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #5F6368;"));
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    row->addLayout(texts, 1);
    m_tile->installEventFilter(this);

    m_anim->setDuration(250);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        setOffset(v.toInt());
    });
}

QSize SlidableRow::sizeHint() const
{
    // The 40 pixel avatar and the 8 pixel margins need only 56, so 64 is the floor until taller
    // text raises the hint.
    return {300, qMax(64, m_tile->sizeHint().height())};
}

void SlidableRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pane->setGeometry(0, 0, paneWidth(), height());
    // An open row stays fully open at its new size: growing from 300 to 400 wide moves the offset
    // from 150 to 200. A partly open one snaps to the full pane.
    if (m_offset > 0)
        m_offset = paneWidth();
    setOffset(m_offset);
}

void SlidableRow::setOffset(int offset)
{
    // The tile never goes left of 0 or past the pane, and without actions 0 is the only offset.
    m_offset = qBound(0, offset, canSlide() ? paneWidth() : 0);
    m_tile->setGeometry(m_offset, 0, width(), height());
}

void SlidableRow::slideTo(int offset)
{
    // Starting from the current offset lets a slide be reversed midway without a jump.
    m_anim->stop();
    m_anim->setStartValue(m_offset);
    m_anim->setEndValue(offset);
    m_anim->start();
}

void SlidableRow::open()
{
    if (canSlide())
        slideTo(paneWidth());
}

void SlidableRow::close()
{
    slideTo(0);
}

bool SlidableRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tile && watched != m_avatar)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            break;
        m_pressed = true;
        m_dragging = false;
        // Global coordinates are needed because the tile moves under the pointer during a drag,
        // which shifts its local ones.
        m_pressPos = mouse->globalPosition().toPoint();
        m_pressOffset = m_offset;
        return true;
    case QEvent::MouseMove:
        if (!m_pressed)
            break;
        {
            const int dx = mouse->globalPosition().toPoint().x() - m_pressPos.x();
            // A finger that moved is not a tap, even where nothing slides.
            if (!m_dragging && qAbs(dx) >= QApplication::startDragDistance())
                m_dragging = true;
            if (m_dragging && canSlide())
                setOffset(m_pressOffset + dx);
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            break;
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            // In a 300 pixel row the pane is 150 and the threshold 50: a release at 51 opens, at
            // 50 closes. This also holds for an open row, so closing it takes a drag of at least
            // 100 to the left.
            if (m_offset > paneWidth() / 3)
                open();
            else
                close();
        } else if (isOpen()) {
            // A tap while the tile is off its closed position, even during a slide, only closes
            // the row and calls neither handler.
            close();
        } else if (watched == m_avatar) {
            if (m_onAvatar)
                m_onAvatar(m_context, m_key);
        } else if (m_onRow) {
            m_onRow(m_context, m_key);
        }
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
