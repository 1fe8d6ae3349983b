#pragma once

#include <QString>
#include <QWidget>

// The page shown for a route name that has no screen.
class SayfaRouteError : public QWidget
{
    Q_OBJECT

public:
    SayfaRouteError(QString title, QString message, QWidget *parent = nullptr);

    const QString &title() const { return m_title; }
    const QString &message() const { return m_message; }

private:
    QString m_title;
    QString m_message;
};
