/*
 * Shows one document line as a card with swipe actions and updates it in place. The constructor
 * builds the face, the figure and the sliding row once, then refresh() fills them from the shared
 * line and the list's parameters. The swipe actions are fixed at construction, so refresh()
 * returns false when the line would need others. Text labels are made on demand, and the leading
 * sign or picture is replaced only when it differs from the one shown. Taps and double taps are
 * handed to the list.
 */
#include "app/features/common/controls/fis_satir_karti.h"

#include "shared/base/util_for_math.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/double_formatting.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/widget_util_for_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString quantity(double value)
{
    return DoubleFormatting::formatWithCleanPrecision(value, 4);
}

// A template without a style leaves the label untouched, and a style without a colour changes only
// the font, so the label keeps the colour it had.
void applyStyle(QLabel *label, TextTemplate style)
{
    const std::optional<TextStyle> s = WidgetUtilForText::styleFor(style);
    if (!s)
        return;
    label->setFont(s->toFont(label->font()));
    if (s->color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *s->color);
        label->setPalette(palette);
    }
}

bool isTransfer(const TemelLojistikFisi *fis)
{
    // A null document counts as no transfer; refresh() passes null when the card has no list.
    return fis
           && (fis->fisTuru == TemelFisTurleri::ambarTransferi
               || fis->fisTuru == TemelFisTurleri::ambarSevkiyati);
}

// The card's rounded light grey ground, painted: a style sheet on each of a thousand cards
// costs more than the rest of the card.
class CardFace : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFFEEF0F3));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

// Both list and satir must be valid here, as they are read at once. Afterwards the list may go
// away: refresh() and the handlers test m_list or their own guarded pointer before using it.
FisSatirKarti::FisSatirKarti(FisSatirListesi *list,
                             std::shared_ptr<FisSatiri> satir,
                             bool withRight)
    : m_list(list)
    , m_satir(std::move(satir))
    , m_withRight(withRight)
{
    setObjectName(QStringLiteral("fisSatirKarti"));
    m_sign = FisSatirListesi::signFor(*m_satir, list->params().siparisModu);

    m_face = new CardFace;
    m_face->setObjectName(QStringLiteral("fisSatirKartiYuzu"));

    auto *row = new QHBoxLayout(m_face);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    m_leadingBox = new QWidget;
    auto *leadingLayout = new QVBoxLayout(m_leadingBox);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_leadingBox, 0, Qt::AlignVCenter);
    m_column = new QVBoxLayout;
    m_column->setSpacing(1);
    row->addLayout(m_column, 1);
    m_figure = new QLabel;
    m_figure->setObjectName(QStringLiteral("kartRakami"));
    // The figure, the texts and the leading widget all let the mouse through, so presses on them
    // arrive at the face, whose events are filtered below.
    m_figure->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_figure, 0, Qt::AlignVCenter | Qt::AlignRight);
    // Brings the face's resizes and double clicks to eventFilter().
    m_face->installEventFilter(this);

    QList<SlidableAction> actions;
    // A line that is not editable gets no swipe actions at all, not even the info one.
    if (isEditable()) {
        QPointer<FisSatirListesi> owner = m_list;
        // The handlers hold the line weakly and the list through a guarded pointer, so they own
        // neither and do nothing once one of them is gone.
        const std::weak_ptr<FisSatiri> weak = m_satir;
        actions.push_back({QColor(0xFFE53935),
                           QStringLiteral("delete_icon"),
                           QStringLiteral("Sil"),
                           QStringLiteral("sil"),
                           [owner, weak](QWidget *, const QString &) {
                               // The locked pointer keeps the line alive until the handler
                               // returns, even if onDelete drops the other references to it.
                               const auto line = weak.lock();
                               if (owner && line && owner->params().onDelete)
                                   owner->params().onDelete(line);
                           }});
        // The edit action exists only for cards built with withRight, which is why refresh()
        // refuses a card whose withRight has changed.
        if (withRight) {
            actions.push_back({QColor(0xFF21B7CA),
                               QStringLiteral("edit"),
                               QString::fromUtf8("Düzenle"),
                               QStringLiteral("duzenle"),
                               [owner, weak](QWidget *, const QString &) {
                                   const auto line = weak.lock();
                                   if (owner && line && owner->params().onEdit)
                                       owner->params().onEdit(line, QStringLiteral("list"));
                               }});
        }
        actions.push_back({QColor(0xFF8E8E93),
                           QStringLiteral("info"),
                           QStringLiteral("Bilgi"),
                           QStringLiteral("bilgi"),
                           [owner, weak](QWidget *context, const QString &) {
                               const auto line = weak.lock();
                               // The info page opens from the widget the row passes, or from the
                               // list when it passes none.
                               if (owner && line)
                                   FisSatirListesi::openBilgi(context ? context : owner.data(),
                                                              line);
                           }});
    }
    QPointer<FisSatirKarti> self(this);
    m_row = new SlidableRow(this,
                            QStringLiteral("satir_") + m_satir->getGuid(),
                            {.content = m_face,
                             .actions = actions,
                             .side = SlidablePaneSide::end,
                             .paneFraction = 0.7,
                             .onRow = [self](QWidget *, const QString &) {
                                 if (self && self->m_list)
                                     self->m_list->onTap(self->m_satir, self->isEditable());
                             }});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    // Comes last because refresh() writes into the column, the figure and the leading box made
    // above.
    refresh(withRight);
}

bool FisSatirKarti::eventFilter(QObject *watched, QEvent *event)
{
    // The picture's size depends on the width of the face, so it is fitted again on each resize.
    // Returning false lets the face handle the event as usual.
    if (watched == m_face && event->type() == QEvent::Resize) {
        fitPicture();
        return false;
    }
    // While the swipe pane is open a double click does nothing, but it is still consumed so that
    // it does not go on to the face.
    if (watched == m_face && event->type() == QEvent::MouseButtonDblClick) {
        if (m_list && !m_row->isOpen())
            m_list->onDoubleTap(m_satir, isEditable());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Fills one text slot of the card. An empty value hides an existing label, or creates none, so
// callers pass an empty string for whatever does not apply. A hidden label keeps its old text and
// style until the slot is filled again.
void FisSatirKarti::setText(Text slot, const QString &value, TextTemplate style)
{
    QLabel *label = m_texts[slot];
    if (value.isEmpty()) {
        if (label)
            label->setVisible(false);
        return;
    }
    if (!label) {
        // Made when first needed: most cards use half of the slots.
        int position = 0;
        // The slot numbers give the order from top to bottom, and the new label goes after all
        // existing labels with a lower number. With labels in slots 0, 1 and 4, slot 3 gets
        // position 2, between 1 and 4. Hidden labels count too, since they stay in the layout.
        for (int i = 0; i < slot; ++i)
            position += m_texts[i] ? 1 : 0;
        label = new QLabel;
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_texts[slot] = label;
        m_column->insertWidget(position, label);
    }
    if (label->text() != value)
        label->setText(value);
    if (m_styles[slot] != style) {
        applyStyle(label, style);
        m_styles[slot] = style;
    }
    label->setVisible(true);
}

// The result is for display only: m_sign keeps the sign worked out from the line. A card with the
// picture sign is exempt from the lock and goes on showing its picture.
FisSatirListesi::Sign FisSatirKarti::shownSign() const
{
    using Sign = FisSatirListesi::Sign;
    // A line the server locked shows who holds it, whatever its figures.
    if (m_sign != Sign::picture && m_satir->isDisabled())
        return Sign::disabled;
    return m_sign;
}

void FisSatirKarti::setLeading()
{
    using Sign = FisSatirListesi::Sign;
    const Sign shown = shownSign();
    // The same sign needs no new widget. For a picture the address must match as well, because the
    // product's image can change while the sign stays.
    if (m_shownSign == shown && (shown != Sign::picture || m_pictureUrl == m_satir->urun->img))
        return;
    // The old widget goes first and the pointer is cleared, since the picture case can return
    // without making a new one.
    delete m_leading;
    m_leading = nullptr;
    m_shownSign = shown;
    CircularIconOptions icon;
    switch (shown) {
    case Sign::picture: {
        m_pictureUrl = m_satir->urun->img;
        // Without an address the box stays empty. The address was stored just above, so the next
        // refresh sees no change and stops early.
        if (m_pictureUrl.isEmpty())
            return;
        auto *picture = new BuildCachedNetworkImage({.url = m_pictureUrl});
        picture->setObjectName(QStringLiteral("kartResmi"));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_leading = picture;
        m_leadingBox->layout()->addWidget(picture);
        // Sized at once, as a new picture does not by itself make the face resize, and
        // eventFilter() would not be called for it.
        fitPicture();
        return;
    }
    case Sign::disabled:
        icon = {.iconData = QStringLiteral("person"), .messageTemplate = MessageTypes::success};
        break;
    case Sign::fazla:
        icon = {.iconData = QStringLiteral("error"), .messageTemplate = MessageTypes::error};
        break;
    case Sign::eksikStoklu:
        icon = {.iconData = QStringLiteral("warehouse"), .messageTemplate = MessageTypes::warning};
        break;
    case Sign::eksikStoksuz:
        icon = {.iconData = QStringLiteral("warning")};
        break;
    case Sign::toplandi:
        icon = {.iconData = QStringLiteral("check"), .messageTemplate = MessageTypes::success};
        break;
    case Sign::gonderildi:
        icon = {.iconData = QStringLiteral("check_box_outline")};
        break;
    }
    QLabel *circle = WidgetUtilForIcons::circularIcon(icon);
    circle->setObjectName(QStringLiteral("kartIsareti"));
    circle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_leading = circle;
    m_leadingBox->layout()->addWidget(circle);
}

void FisSatirKarti::fitPicture()
{
    // The leading widget may also be a round sign or missing; the cast gives null for both and
    // there is nothing to fit.
    auto *picture = qobject_cast<BuildCachedNetworkImage *>(m_leading);
    if (!picture)
        return;
    // A fifth of the window, as the handheld's screen is the window; the texts keep at least
    // half of the card whatever the window.
    const int margins = 4 * 8;
    const int half = m_face->width() / 2 - m_figure->sizeHint().width() - margins;
    // With a window and face 400 wide and a figure of 60, a fifth is 80 and half is 200 - 60 - 32
    // = 108, so the box is 80 by 60. With a face of 300 and a figure of 80 only 38 remain, giving
    // 38 by 28. A negative remainder becomes 0.
    const int side = std::max(0, std::min(qRound(ContextExtension::screenWidth(this, 0.2)), half));
    const QSize box(side, side * 3 / 4);
    // A new fixed size can set off another layout pass and so another resize of the face; leaving
    // an unchanged box alone ends that round.
    if (picture->size() != box || picture->minimumSize() != box)
        picture->setFixedSize(box);
}

// Brings the card up to date with its line. Returns false before anything is changed when
// withRight or the line's editability differs from what the swipe actions were built for; such a
// card has to be built anew to show the right actions.
bool FisSatirKarti::refresh(bool withRight)
{
    const bool siparisModu = m_list && m_list->params().siparisModu;
    const FisSatirListesi::Sign sign = FisSatirListesi::signFor(*m_satir, siparisModu);
    if (withRight != m_withRight || FisSatirListesi::isEditable(sign) != isEditable())
        return false;
    m_sign = sign;
    FisSatiri &satir = *m_satir;
    const TemelLojistikFisi *fis = m_list ? m_list->params().fis.get() : nullptr;

    setText(code, satir.getUrunKodu(), TextTemplate::boldPrimary);
    QString shelf;
    // The line's own shelf wins; the default shelf is used only when the own one is missing or has
    // no positive reference. With neither, the empty text hides the slot.
    if (satir.stokYeri && satir.stokYeri->reference >= 1)
        shelf = QStringLiteral("Raf : ") + satir.stokYeri->code;
    else if (satir.varsayilanStokYeri && satir.varsayilanStokYeri->reference > 0)
        shelf = QStringLiteral("Raf : ") + satir.varsayilanStokYeri->code;
    setText(raf, shelf, TextTemplate::boldError);
    setText(desc, satir.getUrunAciklama(), TextTemplate::smallBold);
    setText(miktar,
            QString::fromUtf8("Fiş Miktarı  : ") + satir.getMiktarInfoString(),
            TextTemplate::smallBold);

    // Any reference other than 0 counts as set here, a negative one included, while the shelf
    // above needs a positive one.
    const bool kaynakSet = satir.karsilananStokYeri && satir.karsilananStokYeri->reference != 0;
    const bool hedefSet = satir.yerlestirmeStokYeri && satir.yerlestirmeStokYeri->reference != 0;
    const QString kaynak
            = kaynakSet ? QStringLiteral("Kaynak Raf  : ") + satir.karsilananStokYeri->code
                        : QString();
    const QString hedef
            = hedefSet ? QStringLiteral("Hedef Raf  : ") + satir.yerlestirmeStokYeri->code
                       : QString();
    // A transfer shows the source and the target shelf, each if set. Any other document shows one
    // of them: the source if it is set, otherwise the target.
    const bool both = isTransfer(fis);
    setText(kaynakRaf, kaynak, TextTemplate::smallBoldError);
    setText(hedefRaf, both || !kaynakSet ? hedef : QString(), TextTemplate::smallBoldError);

    const double gonderilen = satir.getGonderilenMiktarFromAttributes();
    const double kalan = satir.getKalanMiktarFromAttributes();
    const double karsilanan = satir.getKarsilananMiktar();
    const double karsilanacak = satir.getKarsilanacakMiktar();
    const double ambarStok = satir.getAmbarStok();
    // From here down to msgerror each text is empty without siparisModu, so those slots are hidden
    // outside that mode.
    setText(teslim,
            siparisModu && gonderilen > 0
                    ? QStringLiteral("Teslim Edilen : ") + quantity(gonderilen)
                    : QString(),
            TextTemplate::smallBoldSuccess);
    setText(gereken,
            siparisModu && kalan > 0 ? QString::fromUtf8("Toplanması Gereken : ") + quantity(kalan)
                                     : QString(),
            TextTemplate::smallBoldError);
    const QString state = siparisModu ? FisSatirListesi::stateText(sign) : QString();
    setText(durum,
            state,
            sign == FisSatirListesi::Sign::fazla ? TextTemplate::smallBoldError
                                                 : TextTemplate::smallBoldSuccess);
    setText(stok,
            siparisModu ? QStringLiteral("Ambardaki Stok : ") + quantity(ambarStok) : QString(),
            ambarStok > 0 ? TextTemplate::smallBoldSuccess : TextTemplate::smallBoldError);
    setText(msgcap,
            siparisModu ? satir.getExtraAttrString(QStringLiteral("msgcap")) : QString(),
            TextTemplate::bigTextPrimary);
    setText(msg,
            siparisModu ? satir.getExtraAttrString(QStringLiteral("msg")) : QString(),
            TextTemplate::small);
    setText(msginfo,
            siparisModu ? satir.getExtraAttrString(QStringLiteral("msginfo")) : QString(),
            TextTemplate::smallBoldPrimary);
    setText(msgerror,
            siparisModu ? satir.getExtraAttrString(QStringLiteral("msgerror")) : QString(),
            TextTemplate::smallBoldError);

    // The figure has three sources, each overriding the one before: the base quantity, then the
    // pair of quantities in siparisModu, then the line's own miktar_text.
    QString figureText = UtilForString::getAsCleanNumber(
            UtilForString::getAsDouble(satir.getBazMiktarAsString(), satir.bazMiktar));
    TextTemplate figureStyle = TextTemplate::bigTextPrimary;
    // A karsilanan of 3 with a kalan of 5 reads "3/5". When neither karsilanacak nor karsilanan is
    // above 0, the base quantity stays.
    if (siparisModu && (karsilanacak > 0 || karsilanan > 0)) {
        figureText = quantity(karsilanan) + QStringLiteral("/") + quantity(kalan);
        // Reached with a negative karsilanacak only if karsilanan is above 0. The isEqual() test
        // keeps a value that counts as zero from turning the figure to the error style.
        if (karsilanacak < 0 && !UtilForMath::isEqual(karsilanacak, 0))
            figureStyle = TextTemplate::bigTextError;
    }
    const QString miktarText = satir.getExtraAttrString(QStringLiteral("miktar_text"));
    // This text also takes back the error style that the pair may have set.
    if (!miktarText.isEmpty()) {
        figureText = miktarText;
        figureStyle = TextTemplate::bigTextPrimary;
    }
    if (m_figure->text() != figureText)
        m_figure->setText(figureText);
    if (m_figureStyle != figureStyle) {
        applyStyle(m_figure, figureStyle);
        m_figureStyle = figureStyle;
    }
    m_figure->setContentsMargins(0, 0, siparisModu ? 0 : 6, 0);
    // Needs the new m_sign and the figure's final text: the sign picks the widget, and
    // fitPicture() measures the figure to size a new picture.
    setLeading();
    return true;
}
