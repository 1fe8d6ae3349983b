/*
 * Builds the search field, the card list and the empty text once in the constructor, then shows
 * whatever the public state says each time refresh() runs. Typed or scanned text goes from the
 * barcode reader to the search callback together with the page. The owner writes its answer into
 * the page's fields and calls refresh(), which moves them into the model, the label and the stack.
 * A tap on a card travels back through the model to the select callback.
 */
#include "shared/ui/lists/object_selection_list_page.h"

#include "shared/application/kavrento_application.h"
#include "shared/extensions/context_extension.h"
#include "shared/extlib/desktop_app_util.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/lists/listable_item_card_delegate.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QLabel>
#include <QListView>
#include <QScroller>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Without a running app there is no context to measure, so the size stays empty and the desktop
// window constants take over. They also take over when the device reports a zero width or height,
// because the page derives its heights from this value.
QSize screenSize()
{
    QSize size = KavrentoApplication::hasApp()
                         ? ContextExtension::deviceSize(KavrentoApplication::currentContext())
                         : QSize();
    if (size.isEmpty())
        size = QSize(DesktopAppUtil::windowWidth, DesktopAppUtil::windowHeight);
    return size;
}

} // namespace

// The width limits win over the height share. A 400 x 800 screen wants 120 but may have at most
// 80, and a 1920 x 1080 screen wants 162 but gets the lower limit of 192.
double ObjectSelectionListPage::toolbarHeightFor(QSize screen)
{
    return std::clamp(screen.height() * 0.15, screen.width() * 0.10, screen.width() * 0.20);
}

ObjectSelectionListPage::ObjectSelectionListPage(OnBack onBack,
                                                 OnSelect onSelect,
                                                 OnSearch onSearch,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_onBack(std::move(onBack))
    , m_onSelect(std::move(onSelect))
    , m_onSearch(std::move(onSearch))
{
    // Shown in place of a flow's page, it keeps the flow's scans from the document behind.
    RawKeyboardListenerForApp::setCoversScanner(this);
    // Measured once, here: the toolbar height and the top margin of the empty text are both worked
    // out from this size during construction.
    const QSize screen = screenSize();
    const ColorScheme &scheme = ContextExtension::colorScheme(this);

    auto *back = KitIcons::iconButton(
            QStringLiteral("chevron_left"), Qt::white, 28, 44, QStringLiteral("Geri"));
    back->setObjectName(QStringLiteral("objectSelectionBack"));
    connect(back, &QToolButton::clicked, this, [this] {
        if (m_onBack)
            m_onBack();
    });

    // The reader's callbacks hold a guarded pointer instead of `this`, so a call that arrives
    // after the page is destroyed does nothing.
    QPointer<ObjectSelectionListPage> self(this);
    m_reader = new MyBarcodeReader({
            .hintText = QString::fromUtf8("Barkod / Kod / Arama Anahtarı"),
            .showCameraButton = true,
            .autoFocus = true,
            .clearOnSubmit = true,
            .autoSubmitDelay = 0,
            .onSubmit =
                    [self](const QString &text, MyBarcodeReader *) {
                        // The change that typed this text has searched for it already.
                        if (!self || self->m_searchedByChange == text)
                            return;
                        if (self->m_onSearch)
                            self->m_onSearch(self, text);
                    },
            .onChange =
                    [self](const QString &text, MyBarcodeReader *) {
                        // Remembered before the search runs, so a following submit of the same
                        // text is dropped: typing "868" searches once, not again on Enter. Until
                        // the first change the optional is unset and equals no text, not even an
                        // empty one.
                        if (self)
                            self->m_searchedByChange = text.trimmed();
                        if (self && self->m_onSearch)
                            self->m_onSearch(self, text);
                        // Checked a second time because the search callback belongs to the owner
                        // and may have destroyed the page.
                        if (self) {
                            // From the first change on, an empty list means "nothing found" and no
                            // longer "please search". The field is set as well as the label, since
                            // refresh() copies the field into the label again.
                            self->emptyListText = QString::fromUtf8("ARAMA BULUNAMADI");
                            self->m_empty->setText(self->emptyListText);
                        }
                    },
    });

    m_model = new ListableItemListModel(this);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("objectSelectionList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ListableItemCardDelegate(m_list));
    // The view measures one card and uses that size for the rest, so the delegate has to give
    // every row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Nothing stays highlighted, but clicked is still emitted, and that signal is what picks a
    // row.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->viewport()->setAutoFillBackground(false);
    // Lets a press and drag on the cards scroll the list, with a mouse as with a finger.
    QScroller::grabGesture(m_list->viewport(), QScroller::LeftMouseButtonGesture);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_onSelect)
            m_onSelect(m_model->itemAt(index.row()));
    });

    auto *emptyPage = new QWidget;
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, qRound(screen.height() * 0.12), 16, 0);
    m_empty = new QLabel;
    m_empty->setObjectName(QStringLiteral("objectSelectionEmpty"));
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setWordWrap(true);
    QFont emptyFont = m_empty->font();
    emptyFont.setPixelSize(16);
    emptyFont.setBold(true);
    m_empty->setFont(emptyFont);
    m_empty->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.dark ? "#BDBDBD" : "#6B7280"));
    emptyLayout->addWidget(m_empty);
    emptyLayout->addStretch(1);

    // The order of these two pages matters: refresh() selects index 0 for the empty text and index
    // 1 for the list.
    m_body = new QStackedWidget;
    m_body->addWidget(emptyPage);
    m_body->addWidget(m_list);

    m_frame = new CustomPage({
            .body = m_body,
            .titleWidget = m_reader,
            .showAppBar = true,
            .showNavBar = false,
            .toolbarHeight = toolbarHeightFor(screen),
            .leading = back,
            .leadingWidth = 50,
            .titleSpacing = 0,
            .showBusyOverlay = false,
            .busyWidget = new CircularProgress(scheme.primary, 48),
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    // Has to come last, as it uses the frame, the model, the label and the stack created above.
    refresh();
}

void ObjectSelectionListPage::refresh()
{
    m_frame->setShowBusyOverlay(isBusy);
    // An equal list is not handed over again, so a refresh that merely switches the busy state
    // leaves the model alone.
    if (searchResult.itemList != m_model->items())
        m_model->setItems(searchResult.itemList);
    m_empty->setText(emptyListText);
    // Under the progress sign no "nothing found" yet.
    m_empty->setVisible(!isBusy);
    // The busy state plays no part here: rows from an earlier search stay on screen under the
    // progress sign until the owner replaces them.
    m_body->setCurrentIndex(searchResult.hasItems() ? 1 : 0);
}
