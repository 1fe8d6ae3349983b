#pragma once

#include <QString>

class MyApiResult;

// The server's answer to a document claim ("Siparis/Toplaniyor" and its kin). The flows wait
// for it before the document opens, but only the server's own refusal keeps it closed.
class ClaimAnswer
{
public:
    // True for an envelope whose "isok" is false or an HTTP 409. Any other answer, an empty
    // body, plain text or no answer at all, lets the document open, and is logged.
    static bool isRefused(const MyApiResult &answer, const QString &claim);
};
