#pragma once

class QWidget;

// The entry of the web view module (LateModule::webView()): a new QWebEngineView. Besides
// its own signals and properties it tells of a page's permission request by the signal
// permissionRequested(QUrl origin, int feature, QString featureName) and takes the answer by
// the slot answerPermission(QUrl origin, int feature, bool granted).
using LateWebViewCreate = QWidget *(*)(QWidget *parent);
inline constexpr char kLateWebViewCreate[] = "lupradin_web_view_create";
