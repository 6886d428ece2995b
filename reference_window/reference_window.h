#pragma once

#include "controls/triangle.h"
#include "controls/type_ahead_list_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu_item.h"
#include "platform/popup_menu.h"
#include "platform/text_area.h"
#include "platform/window.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class ColorGroup;
}

// The main window: the browser in which every reference page is shown.
// One instance, made and opened by instance() on first use; closing it
// quits the application.
class wnReference : public platform::Window
{
    Q_OBJECT

public:
    // The pages of the popup, by its rows; row 2 is a separator.
    enum Page { FunctionsByGroup = 0, FunctionsByName = 1, Constants = 3, FormatSpecifiers = 4, ImportantNotes = 5 };

    // What the program hands the main window before it is first made: the
    // menu bar it shows, and the header line width, read each time a header
    // is wrapped (the width is set when the application opens, which may be
    // after the window is made). The menu bar is held guarded: once it is
    // deleted at tear-down, no main window is made with it.
    struct Needs {
        QPointer<platform::MenuBar> menuBar;
        std::function<qint64()> maxCharsPerLine;
    };
    static void provide(Needs needs);

    // The open main window; makes and opens it when there is none. Throws
    // std::logic_error when nothing was provided.
    static wnReference *instance();
    // The main window if one exists, without making one.
    static wnReference *existingInstance();

    ~wnReference() override;

    // Window construction.
    void Layout();
    void CreateControls();
    void CreateControls0();

    // The controls, in creation order.
    platform::Label *stArguments = nullptr;
    platform::Label *stDescription = nullptr;
    platform::Label *stType = nullptr;
    platform::Label *stRequired = nullptr;
    platform::Label *stRange = nullptr;
    platform::Label *stDefault = nullptr;
    platform::TextArea *txNotes = nullptr;
    platform::TextArea *txFormats = nullptr;
    platform::ListBox *lsConstants = nullptr;
    platform::Label *stFunctionHeader = nullptr;
    platform::Label *stFormats = nullptr;
    platform::ListBox *lsFormats = nullptr;
    platform::ListBox *lsFunctionsByGroup = nullptr;
    platform::PopupMenu *ppDispatcher = nullptr;
    qbTypeAheadListBox *lsFunctionsByName = nullptr;
    qbTriangle *btOpenCloseAll = nullptr;
    platform::TextArea *txFunctionHeader = nullptr;
    platform::ListBox *lsArguments = nullptr;
    platform::TextArea *txDescription = nullptr;
    platform::Label *stWebLink = nullptr;
    platform::ListBox *lsNotes = nullptr;
    platform::Label *stNotes = nullptr;
    platform::TextArea *txExamples = nullptr;
    platform::Label *stExamples = nullptr;
    platform::Label *stNote = nullptr;

    // Control event handlers.
    void lsConstants_CollapseRow(platform::ListBox *sender, int row);
    void lsConstants_ExpandRow(platform::ListBox *sender, int row);
    void lsConstants_DoubleClick(platform::ListBox *sender);
    void lsConstants_Open(platform::ListBox *sender);
    void lsFormats_Change(platform::ListBox *sender);
    void lsFormats_ExpandRow(platform::ListBox *sender, int row);
    void lsFormats_CollapseRow(platform::ListBox *sender, int row);
    void lsFormats_DoubleClick(platform::ListBox *sender);
    void lsFormats_Open(platform::ListBox *sender);
    void lsFunctionsByGroup_CollapseRow(platform::ListBox *sender, int row);
    void lsFunctionsByGroup_ExpandRow(platform::ListBox *sender, int row);
    void lsFunctionsByGroup_DoubleClick(platform::ListBox *sender);
    void lsFunctionsByGroup_Open(platform::ListBox *sender);
    void lsFunctionsByGroup_Change(platform::ListBox *sender);
    void ppDispatcher_Change(platform::PopupMenu *sender);
    void ppDispatcher_Open(platform::PopupMenu *sender);
    void lsFunctionsByName_Change(qbTypeAheadListBox *sender);
    void lsFunctionsByName_Open(qbTypeAheadListBox *sender);
    void btOpenCloseAll_Open(qbTriangle *sender);
    void btOpenCloseAll_Action(qbTriangle *sender);
    void txFunctionHeader_TextChange(platform::TextArea *sender);
    bool stWebLink_MouseDown(platform::Label *sender, int x, int y);
    void stWebLink_MouseEnter(platform::Label *sender);
    void stWebLink_MouseExit(platform::Label *sender);
    void stWebLink_MouseUp(platform::Label *sender, int x, int y);
    void stWebLink_MouseDrag(platform::Label *sender, int x, int y);
    void lsNotes_Change(platform::ListBox *sender);
    void lsNotes_Open(platform::ListBox *sender);

    // Methods.
    void setUpFunctionsByGroupList();
    void showHideConstantList(bool show);
    void showHideFunctionsByGroupList(bool show);
    void setUpFunctionHeader(const QString &name);
    void setUpExamples(const QString &name);
    void setUpDescription(const QString &name);
    void setUpArguments(const QString &name);
    void initArguments(qint64 rows);
    void storeArguments(qint64 row, const QString &name, const QString &type, const QString &range,
                        const QString &defaultValue, const QString &note);
    void setUpWindow();
    QString auxBreakFunctionHeader(const QString &header) const;
    QString auxCreateChars(const QString &text, qint64 count) const;
    void setUpConstantList();
    void setUpFunctionsByNameList();
    void setUpFormats(const QString &group, const QString &part);
    void setUpFormatList();
    void showHideFunctionFields(bool show);
    void showHideFunctionsByNameList(bool show);
    void showHideFormatFields(bool show);
    void showHideFormatList(bool show);
    void functionsByNameSelect();
    void functionsByGroupSelect();
    void setUpWebLinkForFunction(const QString &name);
    void setUpNotes(const QString &topic);
    void showHideNoteList(bool show);
    void showHideNoteFields(bool show);
    void setUpNoteList();
    void setUpWebLink(const QString &path);
    void setUpNotesWebLink(const QString &topic);
    void setUpFormatsWebLink(const QString &group, const QString &part);

    // The documentation link that the "more..." label opens.
    QString webLink() const { return mWebLink; }
    // The function name last handed to the function-page fillers.
    QString shownFunction() const { return mShownFunction; }

protected:
    bool Event_KeyDown(const QString &key) override;
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Resizing() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_Close() override;

private:
    explicit wnReference(Needs needs);

    void runFunctionFillers(const QString &key);
    void showPage(Page page);
    QString formatGroupOf(int row) const;
    // Builds a folder list anew: every row deleted, then one closed folder
    // per group, k = 1 to count, cell 0 field k of the group names and the
    // hidden cell 1 memberList(k); then cell 0 of every row bold. No row
    // stays selected.
    static void setUpGroupFolders(platform::ListBox *list, const QString &names, int count, QString (*memberList)(int));
    void expandFolder(platform::ListBox *list, int row);
    void collapseFolder(platform::ListBox *list, int row);
    // How many rows a folder list holds while all its groups are closed:
    // one per group of its content.
    int groupFolders(const platform::ListBox *list) const;
    void toggleSelectedFolder(platform::ListBox *list);
    void setTriangleFromCode(bool open);
    void colourFunctionPanes(bool active);
    void showLinkLook(bool hover);
    void attachHandlers();

    QString mWebLink;
    QString mShownFunction;
    Needs mNeeds;

    static QPointer<wnReference> s_instance;
    static Needs s_needs;
};

// The colour groups of the "more..." label, made on first use.
platform::ColorGroup &CG_Link_Normal();
platform::ColorGroup &CG_Link_Hover();
