#include "ovshortcutseditor.h"

class OvShortcutsEditorPrivate
{
public:
    OvShortcutsEditor::ActionTypes actionTypes;
};

OvShortcutsEditor::OvShortcutsEditor(OvActionCollection *collection, QWidget *parent, ActionTypes actionTypes,
                                     LetterShortcuts allowLetterShortcuts)
    : OvShortcutsEditor(parent, actionTypes, allowLetterShortcuts)
{
    addCollection(collection, QString());
}

OvShortcutsEditor::OvShortcutsEditor(QWidget *parent, ActionTypes actionTypes, LetterShortcuts)
    : QWidget(parent)
    , d_ptr(new OvShortcutsEditorPrivate)
{
    d_ptr->actionTypes = actionTypes;
}

OvShortcutsEditor::~OvShortcutsEditor() = default;

void OvShortcutsEditor::addCollection(OvActionCollection *, const QString &) {}
void OvShortcutsEditor::clearCollections() {}
bool OvShortcutsEditor::isModified() const { return false; }
void OvShortcutsEditor::clearConfiguration() {}
void OvShortcutsEditor::importConfiguration(OvConfigBase *) {}
void OvShortcutsEditor::importConfiguration(OvConfig *) {}
void OvShortcutsEditor::exportConfiguration(OvConfigBase *) const {}
void OvShortcutsEditor::exportConfiguration(OvConfig *) const {}
void OvShortcutsEditor::writeConfiguration(OvConfigGroup *) const {}
void OvShortcutsEditor::save() {}
void OvShortcutsEditor::commit() {}
void OvShortcutsEditor::undo() {}
void OvShortcutsEditor::undoChanges() { undo(); }
OvShortcutsEditor::ActionTypes OvShortcutsEditor::actionTypes() const { return d_ptr->actionTypes; }
void OvShortcutsEditor::setActionTypes(ActionTypes actionTypes) { d_ptr->actionTypes = actionTypes; }
void OvShortcutsEditor::resizeColumns() {}
void OvShortcutsEditor::allDefault() {}
void OvShortcutsEditor::printShortcuts() const {}
