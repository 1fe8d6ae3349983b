#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One parsed element as the tag builders see it: name, attributes, children and inner HTML.
struct HtmlElement
{
    QString tagName;
    QMap<QString, QString> attributes;
    QString id;
    // The element's content written back as (sanitised) HTML.
    QString innerHtml;
    // The element's content as plain text.
    QString text;
    QList<HtmlElement> children;

    bool hasAttribute(const QString &name) const;
    // The attribute's value; the empty text when missing.
    QString attribute(const QString &name) const;
};
