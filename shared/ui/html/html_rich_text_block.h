#pragma once

#include "shared/ui/html/html_collapsed_table_borders.h"

#include <QHash>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <map>
#include <optional>

// One run of ordinary server HTML drawn as Qt rich text, as high as its text at the width it is
// given. It loads no resource by itself (no file, no network); the renderer hands it the
// pictures it may show.
class HtmlRichTextBlock : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlRichTextBlock(QWidget *parent = nullptr);

    void setFragment(const QString &html, const QString &styleSheet);
    // Makes a picture available under `name` (the src the fragment uses) and lays out again.
    void addPicture(const QString &name, const QVariant &picture);

    QTextDocument *document() const { return m_document; }
    QString toPlainText() const { return m_document->toPlainText(); }
    QString toHtml() const { return m_document->toHtml(); }
    // The link under a point of the widget; empty when there is none.
    QString anchorAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void anchorClicked(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Lays the text out at `width` unless it already is (a layout is the costly part).
    void layoutAt(int width) const;
    bool isLong() const;
    std::optional<int> knownHeight(int width) const;
    // The height at `width`, laid out there once.
    int measuredHeight(int width) const;
    // A height for `width` without a layout.
    int estimatedHeight(int width) const;

    QTextDocument *m_document = nullptr;
    // The long text's tables whose collapsed borders are drawn here.
    HtmlCollapsedTableBorders m_tables;
    QString m_pressedAnchor;
    // The width of the text laid out without wrapping; computed when first asked.
    mutable int m_naturalWidth = -1;
    // Heights by width already measured: layouts ask for a few widths again and again.
    mutable std::map<int, int> m_heights;
    // Heights of a long text told to the layout without a layout, by width.
    mutable std::map<int, int> m_estimates;
};
