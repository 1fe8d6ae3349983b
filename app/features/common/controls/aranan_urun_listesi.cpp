/*
 * Draws one state of a shared search result, chosen once in the constructor; a result that changes
 * later is not redrawn here and needs a new widget. With items found, buildListeSayfasi() makes a
 * card per item, and each card knows only its index. A tap leads to select(), which reads the item
 * back from the shared result, disables that result and then calls the callback.
 */
#include "app/features/common/controls/aranan_urun_listesi.h"

#include "shared/application/kavrento_application.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/pictures/build_cached_network_image.h"
#include "shared/ui/pictures/widget_util_for_images.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A card reports a tap (press and release on it).
class TapCard : public QWidget
{
public:
    explicit TapCard(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        // A plain QWidget subclass does not paint a style sheet background by itself; without this
        // attribute the card's ground would be missing.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt delivers the release to the widget that took the press, even when the pointer has
        // left it. The rect() test therefore lets the user cancel a tap by sliding off the card
        // before letting go.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
            && m_onTap)
            m_onTap();
    }
    // QWidget ignores a press by default and it would go on to the parent; accepting it makes sure
    // the matching release comes to this card.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }

private:
    std::function<void()> m_onTap;
};

// A text over the whole width, centred in it.
QWidget *centred(QWidget *widget)
{
    // Only a label can centre its own text; another kind of widget is returned unchanged.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(Qt::AlignCenter);
    return widget;
}

} // namespace

// A null searchResult is replaced by a new one, so m_searchResult can be dereferenced without a
// test in every method.
ArananUrunListesi::ArananUrunListesi(std::shared_ptr<ListableItemSearchResult> searchResult,
                                     std::function<void(const SimpleListableItem &)> onSelect,
                                     QWidget *parent)
    : QWidget(parent)
    , m_searchResult(searchResult ? std::move(searchResult)
                                  : std::make_shared<ListableItemSearchResult>())
    , m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("arananUrunListesi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop);
    const ListableItemSearchResult &result = *m_searchResult;
    // The order of the tests decides: a disabled result shows the idle picture even if it still
    // holds items, and loading is tested before emptiness so that a running search is not
    // announced as having found nothing.
    if (result.isDisabled) {
        QWidget *picture = WidgetUtilForImages::apiImage(QStringLiteral("anim_barcode.gif"));
        picture->setObjectName(QStringLiteral("anim_barcode"));
        column->addWidget(picture, 0, Qt::AlignHCenter);
    } else if (result.isLoading) {
        QWidget *picture = WidgetUtilForImages::apiImage(QStringLiteral("anim_search.gif"));
        picture->setObjectName(QStringLiteral("anim_search"));
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addWidget(centred(WidgetUtilForText::text(this,
                                                          QString::fromUtf8("Ürünler aranıyor ..."),
                                                          {.textTemplate = TextTemplate::bold})));
        column->addWidget(WidgetUtilForProgress::simple(this, {.size = 50}), 0, Qt::AlignHCenter);
    } else if (!result.hasItems()) {
        column->addWidget(centred(WidgetUtilForText::text(
                this, QStringLiteral("sonuc yok !"), {.textTemplate = TextTemplate::boldError})));
    } else {
        column->addWidget(
                centred(WidgetUtilForText::text(this,
                                                QString::fromUtf8("Bulunan Sonuç Sayısı : ")
                                                        + QString::number(result.itemList.size()),
                                                {.textTemplate = TextTemplate::boldPrimary})));
        buildListeSayfasi(column);
    }
}

void ArananUrunListesi::buildListeSayfasi(QLayout *column)
{
    // The window is the handheld's screen: the monitor a desktop shows it on is not.
    const KavrentoApplication &app = KavrentoApplication::getApp();
    // Until both page sizes are positive, 450 by 700 is used, which also keeps the limits of the
    // clamp below in ascending order.
    const QSizeF size = app.pageWidth > 0 && app.pageHeight > 0
                                ? QSizeF(app.pageWidth, app.pageHeight)
                                : QSizeF(450, 700);
    // A tenth of the height, held between 9 % and 18 % of the width. At 450 by 700 the limits are
    // 40.5 and 81, so 70 stands; at 450 by 1000 the 100 is cut to 81.
    const double pictureHeight
            = std::clamp(size.height() * 0.10, size.width() * 0.09, size.width() * 0.18);
    const bool dark = app.applicationCubit.isDarkMode();
    // Alpha runs from 0 to 255 here and in the style sheet below: 100 is about 39 % opaque, 31
    // about 12 %.
    const QColor ground = dark ? QColor(255, 255, 255, 100) : QColor(128, 128, 128, 31);
    const QColor error = ThemeData::current().colorScheme.error;
    auto *cards = new QVBoxLayout;
    // 1.5 % of the height, at most 15: a height of 800 gives 12, and from 1000 on it stays 15.
    cards->setSpacing(std::min(15, qRound(size.height() * 0.015)));
    for (qsizetype i = 0; i < m_searchResult->itemList.size(); ++i) {
        const SimpleListableItem item = m_searchResult->getItemWithIndex(i);
        QPointer<ArananUrunListesi> self(this);
        // The handler keeps the index and not the item, so the tap is checked against the list as
        // it is at that moment.
        const int index = int(i);
        auto *card = new TapCard([self, index] {
            if (self)
                self->select(index);
        });
        card->setObjectName(QStringLiteral("urunKarti"));
        card->setStyleSheet(QStringLiteral("QWidget#urunKarti { background: rgba(%1, %2, %3, %4);"
                                           " border-radius: 12px; }")
                                    .arg(ground.red())
                                    .arg(ground.green())
                                    .arg(ground.blue())
                                    .arg(ground.alpha()));
        auto *inner = new QVBoxLayout(card);
        inner->setContentsMargins(10, 8, 10, 8);
        inner->setSpacing(4);
        auto *picture = new BuildCachedNetworkImage(
                {.url = item.url.value_or(QString()), .height = pictureHeight});
        // The picture and both texts let the mouse through; otherwise a press on them would not
        // reach the card as its own.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(picture, 0, Qt::AlignHCenter);
        QWidget *code
                = WidgetUtilForText::text(this,
                                          item.code.value_or(QString()),
                                          {.color = error, .textTemplate = TextTemplate::bold});
        code->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(code);
        QWidget *desc = WidgetUtilForText::text(this, item.desc.value_or(QString()));
        desc->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(desc);
        cards->addWidget(card);
        m_cards.push_back(card);
    }
    // The cast relies on the constructor, the caller, passing its QVBoxLayout.
    static_cast<QVBoxLayout *>(column)->addLayout(cards);
}

void ArananUrunListesi::select(int index)
{
    // The result is shared and may have changed since the cards were built, so an index that no
    // longer fits does nothing.
    if (index < 0 || index >= m_searchResult->itemList.size())
        return;
    // Copied before the result is disabled, so the callback gets the row whatever disabling does
    // to the list.
    const SimpleListableItem item = m_searchResult->getItemWithIndex(index);
    // The list gives way to the document on the next redraw.
    m_searchResult->setAsDisabled();
    if (m_onSelect)
        m_onSelect(item);
}
