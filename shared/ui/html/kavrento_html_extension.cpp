/*
 * Turns one parsed custom tag into a Qt widget, and produces the style rules whose pixel sizes
 * follow the height of the window. build() chooses a branch by tag name, while the sizes and
 * picture lists come from static helpers that need no widget, so other code can get the same
 * numbers. Attribute values pass through two small readers that supply a fallback. The one piece
 * of instance state is a guarded pointer to the view's state, and only the refresh button uses it.
 */
#include "shared/ui/html/kavrento_html_extension.h"

#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/message_container.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/html/html_log.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/pictures/carousel_slider_with_dots.h"
#include "shared/ui/responsive_design_offer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kLoading = QStringLiteral("kavrento:loading");
const QString kRefresh = QStringLiteral("kavrento:refresh_button");
const QString kPictures = QStringLiteral("kavrento:resimler");
const QString kPicture = QStringLiteral("kavrento:resim");
const QString kLink = QStringLiteral("kavrento:link");
const QString kSpace = QStringLiteral("kavrento:space");
const QString kAlert = QStringLiteral("kavrento:alert");
const QString kVerticalSpace = QStringLiteral("kavrento:verticalspace");

// Attribute readers: the default when the attribute is missing or unreadable.
double readDouble(const HtmlElement &element, const QString &name, double defaultValue)
{
    return element.hasAttribute(name)
                   ? UtilForString::getAsDouble(element.attribute(name), defaultValue)
                   : defaultValue;
}

bool readBool(const HtmlElement &element, const QString &name)
{
    return element.hasAttribute(name) && UtilForString::getAsBool(element.attribute(name), false);
}

// Equal stretches on both sides keep the child in the middle. The row becomes the child's parent,
// so deleting the row deletes the child too.
QWidget *centred(QWidget *child, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    child->setParent(row);
    layout->addWidget(child);
    layout->addStretch();
    return row;
}

// Walks depth first and appends a picture's own address before those nested in it, which keeps
// document order: a picture "a" that has swallowed "b" gives a, b. A direct child with a src
// counts whatever its tag, but only picture tags are searched further down.
void collectAddresses(const HtmlElement &element, QStringList &out)
{
    for (const HtmlElement &child : element.children) {
        const QString src = child.attribute(QStringLiteral("src"));
        if (!src.isEmpty())
            out.append(src);
        // A picture tag written self-closing swallows the ones after it.
        if (child.tagName == kPicture)
            collectAddresses(child, out);
    }
}

} // namespace

KavrentoHtmlExtension::KavrentoHtmlExtension(MyHtmlRenderWidgetState *state)
    : m_state(state)
{}

const QSet<QString> &KavrentoHtmlExtension::supportedTags()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. A tag added here also needs a branch in build(), or it ends up as the fallback label.
    static const QSet<QString> tags{
            kLoading, kRefresh, kPictures, kPicture, kLink, kSpace, kAlert, kVerticalSpace};
    return tags;
}

void KavrentoHtmlExtension::logBuildFor(const QString &tagName)
{
    UtilForApp::log(QStringLiteral("BuildFor : ") + tagName, {.category = &lcHtml()});
}

void KavrentoHtmlExtension::logLinkAddress(const QString &address)
{
    if (address.isEmpty())
        return;
    UtilForApp::log(QStringLiteral("******"), {.category = &lcHtml()});
    UtilForApp::log(address, {.color = SimpleColors::blue, .category = &lcHtml()});
    UtilForApp::log(QStringLiteral("******"), {.category = &lcHtml()});
}

// The branches are tried in turn and the first match returns. The result can be nullptr (see the
// pictures branch), so a caller has to check it before placing it.
QWidget *KavrentoHtmlExtension::build(const HtmlElement &element, QWidget *parent) const
{
    const QString &tag = element.tagName;
    logBuildFor(tag);
    if (tag == kLoading)
        return centred(WidgetUtilForProgress::simple(parent), parent);
    if (tag == kRefresh)
        return buildRefreshButton(parent);
    if (tag == kPictures) {
        const QStringList addresses = carouselAddresses(element);
        // A carousel with no addresses is not built at all; nullptr tells the caller that there is
        // nothing to place.
        if (addresses.isEmpty())
            return nullptr;
        return new CarouselSliderWithDots(addresses, parent);
    }
    if (tag == kLink) {
        const QString href = element.attribute(QStringLiteral("href"));
        logLinkAddress(href);
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::RichText);
        // The href in the markup is only the fixed word "link", there to make QLabel emit
        // linkActivated. The real address never enters the markup, so only the visible text needs
        // escaping.
        label->setText(QStringLiteral("<a href=\"link\" style=\"color:#1565C0; "
                                      "text-decoration:underline;\">")
                       + UtilForString::escapeHtml(element.text, HtmlEscape::text)
                       + QStringLiteral("</a>"));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setCursor(Qt::PointingHandCursor);
        label->setWordWrap(true);
        // The handler ignores the signal's argument and uses its own copy of href, because the
        // element may be gone by the time of the click. With the label as context, the connection
        // ends when the label does.
        QObject::connect(label, &QLabel::linkActivated, label, [href](const QString &) {
            MyHtmlRenderer::openExternalAddress(href);
        });
        return label;
    }
    if (tag == kSpace) {
        auto *box = new QWidget(parent);
        box->setFixedSize(spaceSize(element));
        return box;
    }
    if (tag == kAlert)
        return buildAlert(element, parent);
    if (tag == kVerticalSpace) {
        // Only the height is fixed; the width is left to the layout, unlike the space tag above,
        // which fixes both.
        auto *box = new QWidget(parent);
        box->setFixedHeight(verticalSpaceHeight(element));
        return box;
    }
    // Reached only by a tag that no branch above took; its name and id are shown instead of
    // dropping it silently.
    auto *label = new QLabel(unbuiltTagText(element), parent);
    label->setWordWrap(true);
    return label;
}

QWidget *KavrentoHtmlExtension::buildRefreshButton(QWidget *parent) const
{
    // The handler copies the guarded pointer, not `this`, since the extension may be a short-lived
    // local while the button lives on. The pointer reads null once the state is destroyed, and a
    // click does nothing while the view is hidden.
    QWidget *row = WidgetUtilForButtons::reloadButton([state = m_state] {
        if (!state || !state->widget() || !state->widget()->isVisible())
            return;
        UtilForApp::log(QStringLiteral("REFRESH CALLED FOR HTML EXT"), {.category = &lcHtml()});
        // The returned task is dropped on purpose: a QCoro task starts at the call and runs on
        // without its handle. A successful load rebuilds the view, which replaces this very
        // button.
        state->loadContentFromWidgetLoadFunction();
    });
    row->setParent(parent);
    return row;
}

QWidget *KavrentoHtmlExtension::buildAlert(const HtmlElement &element, QWidget *parent) const
{
    const QString type = element.attribute(QStringLiteral("type"));
    // Without a type or a body the result is an empty widget, not nullptr, and the return comes
    // before the sound is played.
    if (type.isEmpty() || element.innerHtml.isEmpty())
        return new QWidget(parent);
    // Counterpart of the encoding in MyHtmlRenderer::alertString(): the message travels as encoded
    // text inside the tag and becomes markup again only here.
    const QString text = UtilForString::decodeForHtmlEntities(element.innerHtml);
    const bool isHtml = readBool(element, QStringLiteral("ishtml"));
    // The error sound whatever the type: the server asks for attention.
    if (readBool(element, QStringLiteral("playsound")))
        UtilForApp::playSound(MessageTypes::error, 1000);
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 5, 0, 5);
    // Exactly one of the two arguments carries the message: the nested view when ishtml is true,
    // the plain text otherwise. The nested view is a full one, so custom tags inside an alert are
    // built as well.
    QWidget *html = isHtml ? MyHtmlRenderer::smart(text) : nullptr;
    layout->addWidget(new MessageContainer(type, isHtml ? QString() : text, html, box));
    return box;
}

// A height of 20 alone gives 50 by 20, and a width of 30 alone gives 30 by 0. The width is read
// last and replaces the whole size, so a tag with both is treated as a width tag. An unreadable
// height counts as 10, an unreadable width as 0.
QSize KavrentoHtmlExtension::spaceSize(const HtmlElement &element)
{
    QSize size(0, 0);
    if (element.hasAttribute(QStringLiteral("height")))
        size = QSize(50, qRound(readDouble(element, QStringLiteral("height"), 10)));
    if (element.hasAttribute(QStringLiteral("width")))
        size = QSize(qRound(readDouble(element, QStringLiteral("width"), 0)), 0);
    // Raises negative values to 0, so setFixedSize() never receives one.
    return size.expandedTo(QSize(0, 0));
}

// Rounds to whole pixels and stops at zero: 12.6 gives 13, while -4 or a missing attribute gives
// 0.
int KavrentoHtmlExtension::verticalSpaceHeight(const HtmlElement &element)
{
    return qMax(0, qRound(readDouble(element, QStringLiteral("data-height"), 0)));
}

QStringList KavrentoHtmlExtension::carouselAddresses(const HtmlElement &element)
{
    QStringList out;
    collectAddresses(element, out);
    return out;
}

QString KavrentoHtmlExtension::unbuiltTagText(const HtmlElement &element)
{
    return QStringLiteral("=>") + element.tagName + QStringLiteral(" => ") + element.id
           + QStringLiteral(" \n");
}

// Tries three heights in order: the page height found for the context, the main window if it is
// visible, and last the context's own window, or 0 without a context. The view compares results of
// this function to decide whether to rebuild, so a change here also affects when views are built
// again.
int KavrentoHtmlExtension::baseFontSize(const QWidget *context)
{
    // The cast is there only because QPointer<QWidget> takes a non-const pointer.
    const ResponsiveDesignOffer offer(QPointer<QWidget>(const_cast<QWidget *>(context)));
    if (offer.pageHeight > 0)
        return offer.fontSize;
    // Built before it is shown: measure the window it will be shown in.
    if (KavrentoApplication::hasApp()) {
        const MyNavigator *navigator = KavrentoApplication::getApp().navigator();
        if (navigator && navigator->window()->isVisible())
            return ResponsiveDesignOffer::forHeight(navigator->window()->height()).fontSize;
    }
    return ResponsiveDesignOffer::forHeight(context ? context->window()->height() : 0).fontSize;
}

QMap<QString, QString> KavrentoHtmlExtension::getStyles(const QWidget *context)
{
    const double f = baseFontSize(context);
    // The return type is spelled out because, with QStringBuilder enabled, `+` yields a proxy that
    // refers to its operands; a deduced type could outlive those temporaries.
    const auto px = [](double v) -> QString {
        return QString::number(qRound(v)) + QStringLiteral("px");
    };
    const auto font = [&px](double v) -> QString {
        return QStringLiteral("font-size: ") + px(v) + u';';
    };
    // Starts with a space because it is appended to a font declaration that already ends in a
    // semicolon.
    const QString heading = QStringLiteral(" margin: 0px 0px 5px 0px; padding: 0px;");
    return {
            {QStringLiteral("body"), font(f)},
            {QStringLiteral(".txtSmall"), font(0.8 * f)},
            {QStringLiteral(".txtStd"), font(f)},
            {QStringLiteral(".txtBig"), font(1.2 * f)},
            {QStringLiteral(".txtBigger"), font(1.4 * f)},
            {QStringLiteral("h1"), font(1.4 * f) + heading},
            {QStringLiteral("h2"), font(1.3 * f) + heading},
            {QStringLiteral("h3"), font(1.2 * f) + heading},
            {QStringLiteral("h4"), font(1.1 * f) + heading},
            {QStringLiteral("tr > th"),
             QStringLiteral("border: 1px solid #212121; padding-left: 2px; padding-right: 2px; "
                            "padding-bottom: 10px;")},
            {QStringLiteral("tr > td"),
             QStringLiteral("text-align: left; border: 1px solid #9E9E9E; padding-left: 2px; "
                            "padding-right: 2px; padding-top: 5px; padding-bottom: 5px;")},
    };
}

QString KavrentoHtmlExtension::styleSheet(const QMap<QString, QString> &styles)
{
    // Qt draws cell borders apart unless told otherwise.
    QString css = QStringLiteral("table { border-collapse: collapse; }\n");
    // QMap iterates in key order, so the same styles give the same text whatever order they were
    // inserted in. With a base of 16 the body entry becomes "body { font-size: 16px; }".
    for (auto it = styles.cbegin(); it != styles.cend(); ++it)
        css += it.key() + QStringLiteral(" { ") + it.value() + QStringLiteral(" }\n");
    return css;
}
