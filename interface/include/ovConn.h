// ovConn.h: the flat interface of ovConn.dll, the macro host and automation server of OrvanPlus,
// and the records and COM declarations that the host program and macro libraries share with it.
//
// The main program hands itself over once (host record, 22 callback tables, window record) and
// then drives the library through its flat exports. Macros reach the program only through the
// root automation object the library gives them. Element handles crossing this interface are the
// elements' unique ids (32-bit), looked up by the host; automation wrappers are ids of the
// library's wrapper table.
#pragma once
#include <windows.h>
#include <ole2.h>
#include <cstdint>

#if defined(OVCONN_BUILD)
#  define OVCONN_API extern "C" __declspec(dllexport)
#else
#  define OVCONN_API extern "C" __declspec(dllimport)
#endif

// ---------------------------------------------------------------------------------------------
// Records handed over at registration

// The host record: 21 fields. Texts are zero-terminated ANSI strings; the library copies all of
// them except ProgrammOrdner, which the host keeps alive for the program's life.
struct kvConHostInfo {
    const char* MakroOrdner;        // 0: folder of macro programs, Makros.ini, MakroHelp.DLL
    const char* MakroIni;           // 1: file name of the macro ini file ("Makros.ini")
    const char* ProgrammOrdner;     // 2: program folder, kept by pointer
    const char* Pfade[7];           // 3..9: help file, ini file, textures, alt. textures, objects,
                                    //       alt. objects, materials (GetPath 1..7)
    int32_t Reserviert;             // 10
    int32_t ProgrammTyp;            // 11: ProgramTypeID
    int32_t ProgrammVersion;        // 12: major in the high word, minor in the low word
    int32_t ProgrammEigenschaften;  // 13: ProgramProperties bits
    const char* ProgrammName;       // 14
    const char* Sprache;            // 15: copied, not read
    const char* ProgrammTexte[5];   // 16..20: GetProgramString 0..4
};

// The window record: 15 fields; the library reads the first 14.
struct kvConFensterInfo {
    HWND Hauptfenster;              // 0: owner of boxes and dialogs
    HMENU Menues[3];                // 1..3: menus of the modes without project, construction, design
    int32_t ErsteMakroId;           // 4: 2643
    int32_t MakroIdEnde;            // 5: 2848, exclusive
    intptr_t Leisten[6];            // 6..11: bar handles of the host, handed back unchanged
    int32_t Hardware3D;             // 12
    int32_t Eingabegeraet3D;        // 13
    const char* Sprache;            // 14: not read by the library
};

// ---------------------------------------------------------------------------------------------
// Callback tables: static arrays of C functions of the host; a null slot is not offered and is
// never called. Each slot is cast to its own type at the call site.
using kvConSlot = void (*)();
enum kvConTabelle : int {
    kvConModelCallbacks, kvConButtonCallbacks, kvConToolCallbacks, kvConHelpCallbacks,
    kvConInputCallbacks, kvConKonstObjCallbacks, kvConServiceCallbacks, kvConIdCallbacks,
    kvConTextureCallbacks, kvConObjectTemplateCallbacks, kvConObject3DCallbacks,
    kvConObjectSelectionCallbacks, kvConUndoCallbacks, kvConWindowCallbacks, kvConBarCallbacks,
    kvConViewCallbacks, kvConSettingsCallbacks, kvConViewpointCallbacks, kvConDrawingCallbacks,
    kvConDatabaseCallbacks, kvConSaveObjectCallbacks, kvConAttributeCallbacks,
    kvConTabellenAnzahl
};
// Slot counts of the 22 tables, in table order.
inline constexpr int kvConSlotAnzahl[kvConTabellenAnzahl] = {
    407, 8, 10, 7, 15, 10, 14, 9, 7, 11, 32, 13, 9, 10, 6, 36, 18, 8, 4, 5, 6, 20};

// Slots the macro host calls, with their types.
namespace kvConSlots {
// table 1
constexpr int AppRegisterClient = 0;         // void ()
constexpr int AppUnregisterClient = 1;       // void ()
using PFN_AppClient = void (*)();
// table 4
constexpr int StatusSetText = 0;             // void (text)
constexpr int ProgressSetSubTitle = 3;       // void (text)
using PFN_Text = void (*)(const char* text);
// table 5
constexpr int InputGetOneClick = 0;          // int32 (bitmap, text)
using PFN_InputGetOneClick = int32_t (*)(HBITMAP symbol, const char* text);
// table 8
constexpr int ElementGetId = 0;              // int32 (element)
constexpr int ElementGetType = 2;            // int32 (element)
constexpr int ElementSetWatched = 3;         // int32 (element, watched)
constexpr int ElementSetWrapper = 4;         // int32 (element, value)
constexpr int ElementGetWrapper = 5;         // int32 (element)
constexpr int AppChangeTypeNotifyMask = 6;   // int32 (type, mask)
constexpr int AppGetTypeNotifyMask = 7;      // int32 (type)
using PFN_ElementGet = int32_t (*)(int32_t element);
using PFN_ElementSet = int32_t (*)(int32_t element, int32_t value);
// table 14
constexpr int AppShowMainWindow = 0;         // int32 ()
using PFN_AppShowMainWindow = int32_t (*)();
}  // namespace kvConSlots

// ---------------------------------------------------------------------------------------------
// Host registration, hooks and shut-down
OVCONN_API int32_t kvConRegisterCallbacks(
    const kvConHostInfo* host, const kvConSlot* t1, const kvConSlot* t2, const kvConSlot* t3,
    const kvConSlot* t4, const kvConSlot* t5, const kvConSlot* t6, const kvConSlot* t7,
    const kvConSlot* t8, const kvConSlot* t9, const kvConSlot* t10, const kvConSlot* t11,
    const kvConSlot* t12, const kvConSlot* t13, const kvConSlot* t14, const kvConSlot* t15,
    const kvConSlot* t16, const kvConSlot* t17, const kvConSlot* t18, const kvConSlot* t19,
    const kvConSlot* t20, const kvConSlot* t21, const kvConSlot* t22);
OVCONN_API void kvConFinish();
OVCONN_API int32_t kvConBeginBusyMode();
OVCONN_API int32_t kvConEndBusyMode();
OVCONN_API int32_t kvConOnIdle(int32_t idleZaehler);
OVCONN_API int32_t kvConPreTranslateMessage(MSG* msg);
OVCONN_API void kvConOrvanWmActivate(int32_t state, int32_t minimized, HWND other);
OVCONN_API int32_t kvConOrvanInstanceIsRunning();
OVCONN_API int32_t kvConSetOrvanEnvironment(const kvConFensterInfo* fenster);
// The menu loop needs nothing of the library: these two take and do nothing.
OVCONN_API void kvConWMEnterMenuLoop(WPARAM wp);
OVCONN_API void kvConWMExitMenuLoop(WPARAM wp);

// ---------------------------------------------------------------------------------------------
// Starting and stopping macros
// Entry of an in-process macro library: the root object's IOrvan (dispatch) interface; non-zero
// when the macro accepts.
using InProcMacroInstanceCallback = int32_t(__stdcall*)(IDispatch* orvan);
using InProcMacroInstanceCallback2 = int32_t(__stdcall*)(IDispatch* orvan, int32_t argument);
OVCONN_API intptr_t RegisterInProcMacro(InProcMacroInstanceCallback entry);
OVCONN_API int32_t RegisterInProcMacro2(HMODULE module, InProcMacroInstanceCallback2 entry,
                                        int32_t argument);
OVCONN_API int32_t kvConKillRunningMacros();

using PFN_RegisterInProcMacro = intptr_t (*)(InProcMacroInstanceCallback entry);
using PFN_RegisterInProcMacro2 = int32_t (*)(HMODULE module, InProcMacroInstanceCallback2 entry,
                                             int32_t argument);

// ---------------------------------------------------------------------------------------------
// Notifications to macros
#pragma pack(push, 1)
// What the library reads of the 131-byte project settings record.
struct kvConProjektMassstab {
    uint8_t vorher[36];
    uint8_t art;          // 36: 0 1:20, 1 1:50, 2 1:100, 3 the own scale
    uint16_t eigener;     // 37
};
#pragma pack(pop)
static_assert(sizeof(kvConProjektMassstab) == 39);

OVCONN_API void kvConNotifyNewProject(const void* projektEinstellungen);
OVCONN_API void kvConNotifyProjectSettingsChanged(const void* projektEinstellungen);
OVCONN_API void kvConNotifyCloseProject();
OVCONN_API void kvConNotifyInputModeChanged(int32_t neuerModus);
OVCONN_API void kvConNotifyModeChanged(int32_t hauptModus, int32_t unterModus);
OVCONN_API void kvConNotifySelectionChanged(int32_t selektiert);
OVCONN_API void kvConNotifyStoryChanged();
OVCONN_API void kvConNotifyUndoRedoDone(int32_t warUndo);
OVCONN_API void kvConExtViewsVisibilityChanged(int32_t sichtbarkeit);
OVCONN_API void kvConGotOneClick(float x, float y, int32_t gueltig);
OVCONN_API int32_t kvConDesignObjNotificationInserted(int32_t objekt, int32_t wandSegment,
                                                      int32_t fangObjekt, float* position);
OVCONN_API int32_t kvConNotifyHandleChanged(int32_t handle, int32_t bits);
OVCONN_API void kvConBMHandleWillBeDestoyed(int32_t handle, int32_t wert);

// ---------------------------------------------------------------------------------------------
// Help and the HTML view forwarders
OVCONN_API intptr_t _coWinHelp(HWND fenster, const char* hilfedatei, UINT befehl, ULONG_PTR daten);
using kvConHtmlFunktion = intptr_t (*)(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
OVCONN_API intptr_t kvConCreateHtmlView(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
OVCONN_API intptr_t kvConHtmlNavigateTo(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
OVCONN_API intptr_t kvConHtmlDestroy(intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---------------------------------------------------------------------------------------------
// Macro chunks while a project is loaded or saved. Macros keep their data in the project file
// as chunks with ids 0x10000000 to 0x2FFFFFFF; the library hands them what they ask for, passes
// on what they write, and keeps the chunks of macros that are not running in temporary files so
// that the next save writes them back unchanged. Buildings are the host's handles (unique ids).
using kvConChunkGroesse = int32_t (*)(uint32_t chunkId, int32_t* groesse);             // non-zero: known
using kvConChunkLesen = int32_t (*)(uint32_t chunkId, int32_t groesse, void* puffer);  // non-zero: read
using kvConChunkSchreiben = int32_t (*)(uint32_t chunkId, int32_t groesse, const void* daten);
OVCONN_API int32_t kvConLoadStart(const char* dateiname, int32_t nurEinigeGebaeude, int32_t gebaeudeAnzahl,
                                  const int32_t* gebaeudeListe, int32_t chunkAnzahl, const uint32_t* chunkIds);
OVCONN_API int32_t kvConLoadBuilding(int32_t gebaeude, int32_t gebaeudeNr, kvConChunkGroesse groesse,
                                     kvConChunkLesen lesen);
OVCONN_API int32_t kvConLoadStop(int32_t erfolg);
OVCONN_API int32_t kvConSaveStart(const char* dateiname, int32_t autoSicherung, int32_t gebaeudeAnzahl,
                                  const int32_t* gebaeudeListe, int32_t* chunkAnzahl);
OVCONN_API int32_t kvConSaveBuilding(int32_t gebaeude, int32_t gebaeudeNr, kvConChunkSchreiben schreiben);
OVCONN_API int32_t kvConSaveStop();

// Function types for callers that bind the library by name.
using PFN_kvConRegisterCallbacks = decltype(&kvConRegisterCallbacks);
using PFN_kvConFinish = void (*)();
using PFN_kvConOnIdle = int32_t (*)(int32_t);
using PFN_kvConPreTranslateMessage = int32_t (*)(MSG*);
using PFN_kvConMenuLoop = void (*)(WPARAM);
using PFN_kvConSetOrvanEnvironment = int32_t (*)(const kvConFensterInfo*);
using PFN_kvConKillRunningMacros = int32_t (*)();
using PFN_kvConOrvanInstanceIsRunning = int32_t (*)();

// ---------------------------------------------------------------------------------------------
// Automation: class, interfaces and events
// {63F5A1B0-CD37-11D1-9D47-00A0C9251384}
inline constexpr GUID CLSID_Orvan = {0x63F5A1B0, 0xCD37, 0x11D1, {0x9D, 0x47, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
// IOrvan is a dual interface; its dispatch part is what this library serves.
inline constexpr GUID IID_IOrvan = {0x62EA37E0, 0xCD37, 0x11D1, {0x9D, 0x47, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
inline constexpr GUID DIID__OrvanEvents = {0x62E72980, 0xCD37, 0x11D1, {0x9D, 0x47, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
inline constexpr GUID IID_IOrvanInternal = {0x8AF6EA5B, 0xD5C4, 0x11D1, {0x9D, 0x5A, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
inline constexpr GUID IID_IOrvanLoadControl = {0xA4E84891, 0x52E4, 0x11D2, {0x9E, 0x78, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
inline constexpr GUID IID_IOrvanInProcSite = {0x11197C39, 0xFE43, 0x11D2, {0xAD, 0xD7, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};
inline constexpr GUID IID_IOrvanObject = {0x894DA840, 0xD44F, 0x11D1, {0x9D, 0x53, 0x00, 0xA0, 0xC9, 0x25, 0x13, 0x84}};

// Dispatch ids of IOrvan members the root object serves.
enum kvConDispId : DISPID {
    DISPID_Orvan_Running = 12,
    DISPID_Orvan_EndMe = 35,
    DISPID_Orvan_StartMe = 39,
    DISPID_Orvan_ProgramName = 148,
    DISPID_Orvan_StartMe2 = 158,
    DISPID_Orvan_ChangeTypeNotifyMask = 201,
    DISPID_Orvan_RunInProcMacro = 221,
};

// Dispatch ids of _OrvanEvents.
enum kvConEreignis : DISPID {
    EV_ProgramExit = 1, EV_ExecuteMenuItem = 4, EV_GotOneClick = 5, EV_LoadComplete = 11,
    EV_LoadBuilding = 12, EV_LoadStart = 13, EV_SaveStart = 14, EV_SaveBuilding = 15, EV_ProjectClosed = 18,
    EV_NewCurrentProject = 24, EV_InputModeChanged = 26, EV_ProjectChange = 27,
    EV_ChangeNotify = 28, EV_ExternalViewsVisibilityChanged = 37, EV_Object3DInserted = 38,
    EV_GlobalModeChanged = 51, EV_UndoRedoDon = 52, EV_StoryChanged = 53, EV_SelectionChanged = 54,
};

// OV_Ereignisse: bits 0..15 are object events, 16..31 type events.
enum OV_Ereignisse : int32_t {
    OV_CHANGE_None = 0, OV_CHANGE_Unspecified = 0x1, OV_CHANGE_Created = 0x2,
    OV_CHANGE_Destroyed = 0x4, OV_CHANGE_Moved = 0x8, OV_CHANGE_ConturChanged = 0x10,
    OV_CHANGE_TextureChanged = 0x20, OV_CHANGE_UndoDestroy = 0x40,
    OV_CHANGE_MaterialChanged = 0x80, OV_CHANGE_Selection = 0x100,
    OV_CHANGE_DblClkWithoutDlg = 0x200, OV_CHANGE_DBLCLKFloorWithoutDlg = 0x800,
    OV_CHANGE_DBLCLKCeilingWithoutDlg = 0x1000, OV_CHANGE_Inserted = 0x10000,
    OV_CHANGE_InsertedByMakro = 0x20000, OV_CHANGE_ActiveViewChanged = 0x40000,
};

// Hooks an in-process macro sets through IOrvanInProcSite::SetMessageHooks.
using kvConIdleHook = int32_t (*)(int32_t idleZaehler);
using kvConPreTranslateHook = int32_t (*)(MSG* msg);

// The native site of in-process macros. Of its 14 methods, the message hooks and the native
// event sink are served; the others answer E_NOTIMPL until the object model exists.
struct IOrvanInProcSite : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetMessageHooks(kvConIdleHook idle, kvConPreTranslateHook pre) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateObjectConstructor(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTextureNameRaw(int32_t texture, const char** name) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEventSink(IUnknown* sink) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetViewHook(IDispatch* view, int32_t typ, IUnknown* hook) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrawDimension(int32_t, float, float*, void*, int32_t) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPixelSize(void*, float, float, float, float*, int32_t*) = 0;
    virtual HRESULT STDMETHODCALLTYPE DefButtonBitmap(HBITMAP, int32_t, const char*, int32_t, int32_t*) = 0;
    virtual HRESULT STDMETHODCALLTYPE DefHowButtonBitmap(int32_t, HBITMAP, int32_t, const char*, int32_t, int32_t*) = 0;
    virtual HRESULT STDMETHODCALLTYPE DefMultiButtonVariantBitmap(int32_t, HBITMAP, const char*, int32_t, int32_t*) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHowToolCursor(HCURSOR) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateObjectConstructorEx(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, IDispatch**) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCursorShape(const char*, int32_t, IDispatch*, IDispatch*, COLORREF, int32_t, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE FreeCursorShape(void*) = 0;
};

// The root object's process id, asked by a program that wants to know which process serves it.
struct IOrvanLoadControl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetProcessId(DWORD* processId) = 0;
};

// The internal interface of every element wrapper.
struct IOrvanObject : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetHandle(int32_t handle) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetHandle(int32_t* handle) = 0;
    virtual HRESULT STDMETHODCALLTYPE ChangeHandler(int32_t events, int32_t* drop) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNotifyIndex(int32_t* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE HandleWillBeDestroyed(int32_t value) = 0;
};
