#pragma once

#include "shared/ui/html/my_html_render_widget_state.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// A view of server HTML with the "kavrento:" tags. Ordinary HTML is shown as Qt rich text,
// the tags as widgets; script never runs.
class MyHtmlRenderWidget : public QWidget
{
    Q_OBJECT

public:
    using LoadFunction = std::function<QCoro::Task<QString>()>;
    // The screen context (this view), the link's address and the link element's attributes.
    using LinkHandler = std::function<void(
            QWidget *context, const QString &url, const QMap<QString, QString> &attributes)>;

    struct Options
    {
        std::optional<QString> html;
        LoadFunction loadFunction;
        std::optional<double> topSpace;
        LinkHandler onLinkClick;
        QString contentKey;
        // The key owners find the view's state by (the object name).
        QString key;
        // Ordinary HTML only: the "kavrento:" tags are unknown elements, the style map is not
        // applied, and a link tap does nothing.
        bool plainHtml = false;
    };

    explicit MyHtmlRenderWidget(Options options, QWidget *parent = nullptr);
    ~MyHtmlRenderWidget() override;

    MyHtmlRenderWidgetState *state() const { return m_state; }
    const Options &options() const { return m_options; }
    // The state of the view under `root` that carries `key`; nullptr when there is none.
    static MyHtmlRenderWidgetState *stateOf(const QWidget *root, const QString &key);

    // A parent that builds the view again with other HTML.
    void setHtml(std::optional<QString> html);
    // Builds the widgets from the state's content again.
    void rebuild();

    // What the last build handed to the renderer ("" for an empty box).
    QString renderedHtml() const { return m_renderedHtml; }
    QWidget *contentWidget() const { return m_content; }

Q_SIGNALS:
    void rebuilt();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void handleLink(const QString &url, const QMap<QString, QString> &attributes);

    Options m_options;
    MyHtmlRenderWidgetState *m_state = nullptr;
    QWidget *m_content = nullptr;
    QString m_renderedHtml;
    int m_fontSize = 0;
};
