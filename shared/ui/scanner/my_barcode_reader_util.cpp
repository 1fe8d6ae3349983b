/*
 * Each keyed operation goes through one lookup that turns the weak key into a plain pointer, used
 * at once and not kept, so the checks sit in one place.
 */
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include "shared/ui/page/page_navigator.h"

#include <QGuiApplication>
#include <QInputMethod>

MyBarcodeReader *MyBarcodeReaderUtil::getCurrentContext(const Key &key)
{
    // The null test comes first, so the navigator is not asked about a deleted field.
    if (!key || !PageNavigator::instance().isMounted(key))
        return nullptr;
    return key.data();
}

void MyBarcodeReaderUtil::setTokenValue(const Key &key, const QString &value)
{
    if (MyBarcodeReader *field = getCurrentContext(key))
        field->setLastToken(value);
}

void MyBarcodeReaderUtil::clearTextField(const Key &key)
{
    if (MyBarcodeReader *field = getCurrentContext(key); field && !field->isTokenMode())
        field->clearTextField();
}

void MyBarcodeReaderUtil::autoFocus(const Key &key)
{
    if (MyBarcodeReader *field = getCurrentContext(key); field && !field->isTokenMode())
        field->autoFocusTextField();
}

void MyBarcodeReaderUtil::autoHideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}
