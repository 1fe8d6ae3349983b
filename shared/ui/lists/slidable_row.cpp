/*
 * Lays an opaque tile over a pane of action buttons and moves the tile sideways to uncover them.
 * Mouse events of the face pass through one event filter, which tells taps from drags and decides
 * what the face's own buttons may see. Drags set the offset directly, while open() and close()
 * animate towards it; both ways end in setOffset(), which limits the value and places the tile.
 * That offset is the shared state: zero means closed, anything else counts as open.
 */
#include "shared/ui/lists/slidable_row.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// A filled circle: the fixed square size keeps the ellipse drawn into its rectangle round. It
// handles no clicks itself, as the row's event filter does that.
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

// The object name given to the avatar is how the row's second constructor finds it again inside
// the finished face.
QWidget *avatarFace(const QColor &color, const QString &title, const QString &subtitle)
{
    auto *face = new QWidget;
    auto *row = new QHBoxLayout(face);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    auto *avatar = new Avatar(color, face);
    avatar->setObjectName(QStringLiteral("slidableAvatar"));
    row->addWidget(avatar);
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
    return face;
}

} // namespace

// The pane is created before the tile, and later siblings stack on top, so the tile covers the
// pane. Neither is in a layout of the row; resizeEvent() and setOffset() place them by hand.
SlidableRow::SlidableRow(QWidget *context, QString key, SlidableRowOptions options, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_key(std::move(key))
    , m_onRow(std::move(options.onRow))
    , m_actions(std::move(options.actions))
    , m_side(options.side)
    , m_paneFraction(qBound(0.0, options.paneFraction, 1.0))
    , m_pane(new QWidget(this))
    , m_tile(new QWidget(this))
    , m_content(options.content ? options.content : new QWidget)
    , m_anim(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("slidableRow"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *paneLayout = new QHBoxLayout(m_pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    for (const SlidableAction &action : std::as_const(m_actions)) {
        auto *button = new QPushButton(action.label);
        button->setObjectName(QStringLiteral("slidableAction_") + action.key);
        button->setIcon(KitIcons::icon(action.icon, Qt::white, 24));
        button->setIconSize(QSize(22, 22));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                             " border: none; border-radius: 0; padding: 4px;"
                                             " font-weight: 600; }")
                                      .arg(action.background.name()));
        // The row starts sliding shut before the handler runs. The context is held by a guarded
        // pointer, so a handler called after the context is destroyed receives null.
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
    // The tile has to paint its own background, or the action buttons would show through the face
    // while the row is closed.
    m_tile->setAutoFillBackground(true);
    QPalette pal = m_tile->palette();
    pal.setColor(QPalette::Window, ThemeData::current().colorScheme.surface);
    m_tile->setPalette(pal);
    auto *tileLayout = new QVBoxLayout(m_tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(m_content);
    m_tile->installEventFilter(this);
    watchFace(m_content);

    m_anim->setDuration(250);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        setOffset(v.toInt());
    });
}

SlidableRow::SlidableRow(QWidget *context,
                         QString key,
                         QColor avatarColor,
                         QString title,
                         QString subtitle,
                         SlidableHandler onAvatar,
                         SlidableHandler onRow,
                         QList<SlidableAction> startActions,
                         QWidget *parent)
    : SlidableRow(context,
                  std::move(key),
                  SlidableRowOptions{.content = avatarFace(avatarColor, title, subtitle),
                                     .actions = std::move(startActions),
                                     .onRow = std::move(onRow)},
                  parent)
{
    // The delegated constructor has already put the event filter on the avatar as part of the
    // face. Setting this pointer makes the filter treat it as a separate tap target.
    m_avatar = m_content->findChild<QWidget *>(QStringLiteral("slidableAvatar"));
    m_onAvatar = std::move(onAvatar);
}

// Mouse events go to the innermost widget first, so the filter must sit on each descendant too.
// Only children that exist at this moment are covered; widgets added to the face later are not
// watched.
void SlidableRow::watchFace(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Fractions of a pixel are cut off: a row 375 wide with a fraction of 0.5 has a pane of 187, and
// openOffset() is then 187 for a start pane or -187 for an end pane.
int SlidableRow::paneWidth() const
{
    return int(width() * m_paneFraction);
}

int SlidableRow::openOffset() const
{
    return m_side == SlidablePaneSide::start ? paneWidth() : -paneWidth();
}

QSize SlidableRow::sizeHint() const
{
    // A row is never lower than 64 in its hint: a face that asks for 48 still gets 64, one that
    // asks for 90 gets 90. heightForWidth() keeps the same floor.
    return {300, qMax(64, m_tile->sizeHint().height())};
}

bool SlidableRow::hasHeightForWidth() const
{
    return m_tile->hasHeightForWidth();
}

int SlidableRow::heightForWidth(int width) const
{
    return qMax(64, m_tile->heightForWidth(width));
}

void SlidableRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int x = m_side == SlidablePaneSide::start ? 0 : width() - paneWidth();
    m_pane->setGeometry(x, 0, paneWidth(), height());
    // The open offset depends on the width, so it is taken anew: with a fraction of 0.5, a start
    // row that grows from 300 to 400 moves its tile from 150 to 200. A closed row stays at zero.
    if (m_offset != 0)
        m_offset = openOffset();
    setOffset(m_offset);
}

void SlidableRow::setOffset(int offset)
{
    // Without actions the reach is zero and the tile cannot move at all. Otherwise a start pane
    // allows 0 to the pane width and an end pane the same range below zero, so a drag the wrong
    // way or too far stops at the edge.
    const int reach = canSlide() ? paneWidth() : 0;
    m_offset = m_side == SlidablePaneSide::start ? qBound(0, offset, reach)
                                                 : qBound(-reach, offset, 0);
    m_tile->setGeometry(m_offset, 0, width(), height());
}

// Starts from the present offset rather than from an end position, so a slide released or reversed
// halfway continues without a jump.
void SlidableRow::slideTo(int offset)
{
    m_anim->stop();
    m_anim->setStartValue(m_offset);
    m_anim->setEndValue(offset);
    m_anim->start();
}

void SlidableRow::open()
{
    if (canSlide())
        slideTo(openOffset());
}

void SlidableRow::close()
{
    slideTo(0);
}

// Returning true consumes the event, which keeps it from the watched widget and from its parents,
// where this filter would meet it again. Events other than press, move and release go through
// untouched.
bool SlidableRow::eventFilter(QObject *watched, QEvent *event)
{
    const bool face = watched == m_tile || watched == m_content || watched == m_avatar;
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inner = !face && widget && m_content->isAncestorOf(widget);
    if (!face && !inner)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // A button of the face keeps its press and its tap; only a drag is taken from it.
    auto *button = watched != m_tile && watched != m_avatar
                           ? qobject_cast<QAbstractButton *>(widget)
                           : nullptr;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            break;
        m_pressed = true;
        m_dragging = false;
        // Global coordinates are needed because the watched widget travels with the tile; a local
        // position would shift under the finger during the drag.
        m_pressPos = mouse->globalPosition().toPoint();
        m_pressOffset = m_offset;
        // A button of a closed row gets its press and can show it. On an open row the press is
        // held back, since the tap will just close the row.
        return !button || isOpen();
    case QEvent::MouseMove:
        if (!m_pressed)
            break;
        {
            const int dx = mouse->globalPosition().toPoint().x() - m_pressPos.x();
            // A finger that moved is not a tap, even where nothing slides.
            if (!m_dragging && qAbs(dx) >= QApplication::startDragDistance()) {
                // The button will not receive the release that ends this drag, so its pressed look
                // has to be taken back here.
                m_dragging = true;
                if (button)
                    button->setDown(false);
            }
            // Counted from the offset at the press, so an open row can be dragged shut: pressed at
            // 150 and moved by -40, the tile stands at 110.
            if (m_dragging && canSlide())
                setOffset(m_pressOffset + dx);
        }
        return !button || m_dragging;
    case QEvent::MouseButtonRelease:
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            break;
        m_pressed = false;
        if (m_dragging) {
            m_dragging = false;
            // The row settles open once more than a third of the pane shows, whichever way it was
            // dragged. With a pane of 150, an offset of 50 closes and 51 opens.
            if (qAbs(m_offset) > paneWidth() / 3)
                open();
            else
                close();
            return true;
        }
        // A tap on an open row closes it and runs neither the row's nor the avatar's handler.
        if (isOpen()) {
            close();
            return true;
        }
        if (button)
            return false;
        // A tap on the avatar never falls through to the row's handler, even when no avatar
        // handler was given.
        if (watched == m_avatar) {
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
