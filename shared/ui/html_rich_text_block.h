#pragma once

#include <QHash>
#include <QTextBrowser>
#include <QVariant>

// One run of ordinary server HTML shown as Qt rich text: no frame, no scroll bars, as high as
// its text at the width it is given. It loads no resource by itself; the renderer hands it
// the pictures it may show.
class HtmlRichTextBlock : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlRichTextBlock(QWidget *parent = nullptr);

    void setFragment(const QString &html, const QString &styleSheet);
    // Makes a picture available under `name` (the src the fragment uses) and lays out again.
    void addPicture(const QString &name, const QVariant &picture);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();

    QHash<QString, QVariant> m_resources;
    // The width of the text laid out without wrapping; computed when first asked.
    mutable int m_naturalWidth = -1;
};
