#ifndef OVSTANDARDGUIITEM_H
#define OVSTANDARDGUIITEM_H

#include "tessel_export.h"
#include "ovguiitem.h"

/**
 * The standard button descriptions (OK, Cancel, Apply, Save, Discard ...), translated and with
 * the usual theme icons.
 */
namespace OvStandardGuiItem {

/** @name The standard items */
///@{

/** The item of the button of the same name ("OK", "Cancel", ...), translated, with its theme icon. */
TESSEL_EXPORT OvGuiItem ok();
TESSEL_EXPORT OvGuiItem cancel();
TESSEL_EXPORT OvGuiItem apply();
TESSEL_EXPORT OvGuiItem defaults();
TESSEL_EXPORT OvGuiItem reset();
TESSEL_EXPORT OvGuiItem save();
TESSEL_EXPORT OvGuiItem saveAs();
TESSEL_EXPORT OvGuiItem discard();
TESSEL_EXPORT OvGuiItem dontSave();
TESSEL_EXPORT OvGuiItem del();
TESSEL_EXPORT OvGuiItem clear();
TESSEL_EXPORT OvGuiItem close();
TESSEL_EXPORT OvGuiItem closeWindow();
TESSEL_EXPORT OvGuiItem closeDocument();
TESSEL_EXPORT OvGuiItem cont();
TESSEL_EXPORT OvGuiItem print();
TESSEL_EXPORT OvGuiItem help();
TESSEL_EXPORT OvGuiItem overwrite();
TESSEL_EXPORT OvGuiItem configure();
TESSEL_EXPORT OvGuiItem find();
TESSEL_EXPORT OvGuiItem insert();
TESSEL_EXPORT OvGuiItem test();
TESSEL_EXPORT OvGuiItem back();
TESSEL_EXPORT OvGuiItem forward();
TESSEL_EXPORT OvGuiItem quit();
TESSEL_EXPORT OvGuiItem adminMode();
///@}

} // namespace OvStandardGuiItem

#endif
