// OvUtil.h: the interface of OvUtil.dll, the utility library shared by every Orvan module:
// settings files (mini settings, ini, env tree, fio, material files), paths and the settings-file
// search, messages and the log file, program start, the calculator client and UTF-8 conversion.
// The graphics half of the library (scaling, triangulation, bitmaps, GDI+, filters, strings)
// is declared in OvUtilGfx.h, included at the end.
#pragma once
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <string>

#include "OvUtilApi.h"

// ---------------------------------------------------------------------------------------------
// Records stored in mini settings files

// A line style: style number, width and a COLORREF colour.
struct OvPenStyle {
    int32_t style;
    float width;
    uint32_t colour;
};
static_assert(sizeof(OvPenStyle) == 12);

#pragma pack(push, 1)
// A fill style, 15 bytes packed: kind, a 32-bit value, two colours each with a small value.
struct OvFillStyle {
    uint8_t kind;
    uint32_t value;
    uint32_t colour1;
    uint8_t value1;
    uint32_t colour2;
    uint8_t value2;
};
// A fill style with the GUID of its hatch, 31 bytes packed.
struct OvFillStyleEx {
    OvFillStyle fill;
    GUID hatch;
};
#pragma pack(pop)
static_assert(sizeof(OvFillStyle) == 15);
static_assert(sizeof(OvFillStyleEx) == 31);

// The 13 texture-property values of a surface, owned by the dialog library.
#include "DlgTextureProps.h"

// ---------------------------------------------------------------------------------------------
// The ini file class: one file, read and written value by value through the profile functions.

// Read from a missing key: every string read asks with this default.
#define OVUTIL_INI_DEFAULT "_TheDefault_"

class OVUTIL_API COvIniFile {
public:
    COvIniFile();
    COvIniFile(const char* path, unsigned int writeFlag);
    COvIniFile(const COvIniFile& other);
    COvIniFile& operator=(const COvIniFile& other);
    virtual ~COvIniFile();

    bool Open(const char* path, unsigned int flags);
    void Close();

    std::string ReadString(const char* section, const char* key) const;
    double ReadDouble(const char* section, const char* key) const;
    int ReadInt(const char* section, const char* key) const;
    bool WriteString(const char* section, const char* key, const char* value) const;
    bool WriteDouble(const char* section, const char* key, double x) const;
    bool WriteInt(const char* section, const char* key, long n) const;

    static std::string FileReadString(const char* file, const char* section, const char* key);
    static double FileReadDouble(const char* file, const char* section, const char* key);
    static int FileReadInt(const char* file, const char* section, const char* key);
    static bool FileWriteString(const char* file, const char* section, const char* key,
                                const char* value);
    static bool FileWriteDouble(const char* file, const char* section, const char* key, double x);
    static bool FileWriteInt(const char* file, const char* section, const char* key, long n);

    const std::string& GetPath() const { return m_path; }
    unsigned int GetWriteFlag() const { return m_writeFlag; }

private:
    std::string m_path;
    unsigned int m_writeFlag = 0;
};

// ---------------------------------------------------------------------------------------------
// Mini settings functions: the handle is a COvIniFile made by mini_open.
typedef COvIniFile* mini_handle;

OVUTIL_CAPI mini_handle mini_open(const char* folder, const char* file, int flags);
OVUTIL_CAPI mini_handle mini_open_ex(const char* path, int flags);
OVUTIL_CAPI int mini_close(mini_handle* handle);
OVUTIL_CAPI int mini_read_long(mini_handle h, const char* section, const char* key, long* value);
OVUTIL_CAPI int mini_read_double(mini_handle h, const char* section, const char* key,
                                 double* value);
OVUTIL_CAPI int mini_read_string(mini_handle h, const char* section, const char* key,
                                 char* buffer, int* length);
OVUTIL_CAPI int mini_read_doubles(mini_handle h, const char* section, const char* key,
                                  double* values, int* count);
OVUTIL_CAPI int mini_write_long(mini_handle h, const char* section, const char* key, long value);
OVUTIL_CAPI int mini_write_double(mini_handle h, const char* section, const char* key,
                                  double value);
OVUTIL_CAPI int mini_write_string(mini_handle h, const char* section, const char* key,
                                  const char* value);
OVUTIL_CAPI int mini_write_doubles(mini_handle h, const char* section, const char* key,
                                   const double* values, int count);
OVUTIL_CAPI int mini_read_penstyle(mini_handle h, const char* section, const char* key,
                                   OvPenStyle* pen);
OVUTIL_CAPI int mini_write_penstyle(mini_handle h, const char* section, const char* key,
                                    const OvPenStyle* pen);
OVUTIL_CAPI int mini_write_penstyleEX(mini_handle h, const char* section, const char* key,
                                      const OvPenStyle* pen);
OVUTIL_CAPI int mini_read_fillstyle(mini_handle h, const char* section, const char* key,
                                    OvFillStyle* fill);
OVUTIL_CAPI int mini_write_fillstyle(mini_handle h, const char* section, const char* key,
                                     const OvFillStyle* fill);
OVUTIL_CAPI int mini_read_fillstyle_ex(mini_handle h, const char* section, const char* key,
                                       OvFillStyleEx* fill);
OVUTIL_CAPI int mini_write_fillstyle_ex(mini_handle h, const char* section, const char* key,
                                        const OvFillStyleEx* fill);
OVUTIL_CAPI int mini_read_texprops(mini_handle h, const char* section, const char* key,
                                   tDlgTextureProps* props);
OVUTIL_CAPI int mini_write_texprops(mini_handle h, const char* section, const char* key,
                                    const tDlgTextureProps* props);

// ---------------------------------------------------------------------------------------------
// Env tree: a hierarchical settings store. Results: level value (>= 0) or a status code below.
enum {
    ENV_OK = 0,
    ENV_DATA = -1,
    ENV_BLOCK = -2,
    ENV_EXTERNAL = -3,
    ENV_NOT_FOUND = -4,
    ENV_SYNTAX = -5,
    ENV_BAD_PATH = -6,
    ENV_TOO_SMALL = -7,
    ENV_OPEN_SUBENVS = -8,
    ENV_FAILED = -10,
};

struct env_store;
typedef env_store* env_handle;

// Reads the next byte 0..255 of a stream, -1 at its end.
typedef int (*env_read_fn)(void* stream);
// Writes one byte to a stream.
typedef void (*env_write_fn)(int byte, void* stream);
// Called per visited element with a sub-store on it; the result is not used.
typedef int (*env_visit_fn)(env_handle element, const char* section, const char* path,
                            void* user);

OVUTIL_CAPI env_handle env_open(int level, env_handle fallback);
OVUTIL_CAPI int env_close(env_handle h, int chain);
OVUTIL_CAPI env_handle env_open_subenv(env_handle h, const char* section, const char* path,
                                       int exact);
OVUTIL_CAPI env_handle env_create_subenv(env_handle h, const char* section, const char* path);
OVUTIL_CAPI const char* env_set_delimiter(const char* delimiter);
OVUTIL_CAPI int env_create_path(int size, char* out, const char* name, ...);
OVUTIL_CAPI int env_create_array_path(int size, char* out, const char* const* names);

OVUTIL_CAPI int env_check(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_exist(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_exist_data(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_exist_block(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_exist_external(env_handle h, const char* section, const char* path,
                                   int exact);
OVUTIL_CAPI int env_count_elements(env_handle h, const char* section, const char* path,
                                   int exact);
OVUTIL_CAPI int env_count_path(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_data_length(env_handle h, const char* section, const char* path, int exact);
OVUTIL_CAPI int env_get_core(env_handle h, const char* section, const char* path, int exact,
                             int pos, int* level, char** name, char** text, void** ext);
OVUTIL_CAPI int env_get(env_handle h, const char* section, const char* path, int exact, int size,
                        char* out);
OVUTIL_CAPI int env_get_string(env_handle h, const char* section, const char* path, int exact,
                               int size, char* out);
OVUTIL_CAPI int env_get_reference(env_handle h, const char* section, const char* path, int exact,
                                  char** text);
OVUTIL_CAPI int env_get_external(env_handle h, const char* section, const char* path, int exact,
                                 void** ext);
OVUTIL_CAPI int env_get_pos(env_handle h, const char* section, const char* path, int exact,
                            int pos, int* level, int nameSize, char* name, int valueSize,
                            char* value, void** ext);
OVUTIL_CAPI int env_get_first(env_handle h, const char* section, const char* path, int exact,
                              int* level, int nameSize, char* name, int valueSize, char* value,
                              void** ext);
OVUTIL_CAPI int env_get_next(int nameSize, char* name, int valueSize, char* value, void** ext);
OVUTIL_CAPI int env_list_elem_names(env_handle h, const char* section, const char* path,
                                    int exact, char separator, int size, char* out);

OVUTIL_CAPI int env_put(env_handle h, const char* section, const char* path, const char* text);
OVUTIL_CAPI int env_put_string(env_handle h, const char* section, const char* path,
                               const char* text);
OVUTIL_CAPI int env_put_external(env_handle h, const char* section, const char* path, void* ext);
OVUTIL_CAPI int env_put_core(env_handle h, const char* section, const char* path,
                             const char* text, void* ext);
OVUTIL_CAPI int env_delete(env_handle h, const char* section, const char* path);
OVUTIL_CAPI int env_insert_before(env_handle h, const char* section, const char* path,
                                  const char* newName);

OVUTIL_CAPI int env_read_file(const char* path, env_handle h);
OVUTIL_CAPI int env_read(env_read_fn read, void* stream, env_handle h);
OVUTIL_CAPI void env_write_file(const char* path, env_handle h);
OVUTIL_CAPI void env_write(env_write_fn write, void* stream, env_handle h);

OVUTIL_CAPI int env_put_long(env_handle h, const char* section, const char* path, long value);
OVUTIL_CAPI int env_put_double(env_handle h, const char* section, const char* path, double value);
OVUTIL_CAPI int env_put_format(env_handle h, const char* section, const char* path,
                               const char* format, ...);
OVUTIL_CAPI int env_put_longs(env_handle h, const char* section, const char* path, int count,
                              const long* values);
OVUTIL_CAPI int env_put_doubles(env_handle h, const char* section, const char* path, int count,
                                const double* values);
OVUTIL_CAPI int env_put_strings(env_handle h, const char* section, const char* path, int count,
                                const char* const* texts);
OVUTIL_CAPI int env_get_long(env_handle h, const char* section, const char* path, int exact,
                             long* out);
OVUTIL_CAPI int env_get_double(env_handle h, const char* section, const char* path, int exact,
                               double* out);
OVUTIL_CAPI int env_get_longs(env_handle h, const char* section, const char* path, int exact,
                              int* count, long* values);
OVUTIL_CAPI int env_get_doubles(env_handle h, const char* section, const char* path, int exact,
                                int* count, double* values);
OVUTIL_CAPI int env_get_strings(env_handle h, const char* section, const char* path, int exact,
                                int* count, int size, char** buffers);

OVUTIL_CAPI int env_traverse(env_handle h, const char* section, const char* path, int exact,
                             env_visit_fn visit, void* user);
OVUTIL_CAPI int env_traverse_leafs(env_handle h, env_visit_fn visit, void* user);
OVUTIL_CAPI int env_sink(env_handle destination, env_handle source, int mode);
OVUTIL_CAPI int env_copy_block(env_handle destination, env_handle source, const char* section,
                               const char* path, int mode);

// ---------------------------------------------------------------------------------------------
// fio: C streams with the library's 16-byte byte-order header.
enum {
    FIO_READ = 1,
    FIO_WRITE = 2,
    FIO_APPEND = 4,
    FIO_UPDATE = 8,
    FIO_TEXT = 16,
    FIO_HEADER = 32,
};

struct fio_handle {
    FILE* file;
    int32_t byteOrder;  // -1 no header, 0 Intel (little-endian), 1 Motorola (big-endian)
    uint32_t flags;
    char* name;         // the full path, or the constant "????" when the copy failed
};

OVUTIL_CAPI fio_handle* fio_open(const char* folder, const char* file, unsigned int flags);
OVUTIL_CAPI int fio_close(fio_handle* h);
OVUTIL_CAPI int fio_flush(fio_handle* h);
OVUTIL_CAPI int fio_getchar(fio_handle* h, char* out);
OVUTIL_CAPI int fio_putchar(fio_handle* h, int ch);
OVUTIL_CAPI int fio_getstring(fio_handle* h, int count, char* buffer);
OVUTIL_CAPI int fio_putstring(fio_handle* h, const char* text, int length);
OVUTIL_CAPI int fio_seek(fio_handle* h, long offset, int origin);
OVUTIL_CAPI long fio_tell(fio_handle* h);

// ---------------------------------------------------------------------------------------------
// Material files: one engine material in an ini-style text file.
#include "kvmattyp.h"  // the engine's 64-byte material record

class OVUTIL_API COvMatFile {
public:
    COvMatFile();
    explicit COvMatFile(const char* path);
    COvMatFile(const COvMatFile& other);
    COvMatFile& operator=(const COvMatFile& other);
    virtual ~COvMatFile();

    int Read(const char* path);
    int Write(const char* path);
    int Write();
    void GetLogName(std::string& name);
    void SetLogName(const char* name);
    void GetTestTexturePath(std::string& path) const;
    void SetTestTexturePath(const char* path);
    matTyp* GetMaterialPtr() { return &m_material; }
    int IsLoaded() const { return m_loaded; }

private:
    int32_t m_loaded = 0;
    std::string m_logName;
    std::string m_testTexture;
    std::string m_filePath;
    matTyp m_material{};
};

// ---------------------------------------------------------------------------------------------
// Messages, the log file, starting programs, system folders.
OVUTIL_CAPI void OvUtil_Message(const char* text1, const char* text2, const char* text3,
                                const char* file, int line);
OVUTIL_CAPI void OvUtil_SetWriteToLogfile(int on, const char* path, int append);
OVUTIL_CAPI int OvUtil_GetWriteToLogfile();
OVUTIL_CAPI int OvUtil_ExecuteProgram(const char* program, const char* argument);
OVUTIL_CAPI int OvUtil_ExecuteProgramEX(const char* program, const char* arguments);
OVUTIL_CAPI int OvUtil_GetOperatingSystem(int* major, int* minor);
OVUTIL_CAPI char* OvUtil_GetProgPathAppData(char* path);
OVUTIL_CAPI int OvUtil_GetProgPathRoamingAppData(char* path);
OVUTIL_CAPI int GetLocalMachineRegistryEntry(const char* key, int size, char* out);

// ---------------------------------------------------------------------------------------------
// Paths, folder listing, text lines and the settings-file search.

// One folder entry; entries form one array with a stride of 272 bytes.
struct OvUtil_ListEntry {
    char name[256];
    uint32_t attributes;  // 1 file, 2 folder, 8 read-only, 64 hidden, 128 system, 512 archive
    uint32_t size;
    int32_t writeTime;    // seconds since 1970-01-01 UTC
    uint32_t reserved;
};
static_assert(sizeof(OvUtil_ListEntry) == 272);

enum {
    OVUTIL_ATTR_FILE = 1,
    OVUTIL_ATTR_FOLDER = 2,
    OVUTIL_ATTR_READONLY = 8,
    OVUTIL_ATTR_HIDDEN = 64,
    OVUTIL_ATTR_SYSTEM = 128,
    OVUTIL_ATTR_ARCHIVE = 512,
};

OVUTIL_CAPI int OvUtil_Divide(const char* path, char* drive, char* folder, char* name);
OVUTIL_CAPI char* OvUtil_Makepath(char* out, const char* base, const char* sub, const char* file);
OVUTIL_CAPI int OvUtil_GetExtensionPos(const char* name);
OVUTIL_CAPI int OvUtil_GetString(FILE* stream, int count, char* buffer);
OVUTIL_CAPI int OvUtil_PutString(FILE* stream, const char* text, int length);
OVUTIL_CAPI int OvUtil_Listdir(const char* folder, const char* pattern, int flags,
                               OvUtil_ListEntry** entries, int* count);
OVUTIL_CAPI void OvUtil_FreeEntries(OvUtil_ListEntry** entries);
OVUTIL_CAPI int OvUtil_ZT_IniReadString(const char* ini, const char* section, const char* key,
                                        char* buffer, int* length);
OVUTIL_CAPI int OvUtil_ZT_SucheDatei(const char* section, const char* key, const char* file,
                                     char* out);
OVUTIL_CAPI int OvUtil_ZT_SuchePfad(const char* section, const char* key, char* out);

// ---------------------------------------------------------------------------------------------
// Calculator client and UTF-8 conversion.
enum {
    OVUTIL_CALC_OK = 4096,            // conversion succeeded
    OVUTIL_CALC_NO_CONNECTION = 4102, // no calculator, or the call itself failed
};

OVUTIL_CAPI void calc_init(int mode);
OVUTIL_CAPI void calc_expression(const char* expression, double* result, int* ok);
OVUTIL_CAPI void calc_error(int* error, int* second, int* third, char* text);
OVUTIL_CAPI int ConvStringToDouble(const char* text, int unit, double* value);
OVUTIL_CAPI int ConvDoubleToString(double value, int a, int b, int c, char* text);
OVUTIL_CAPI int ConvertToUTF8(const char* text, char* out);
OVUTIL_CAPI int ConvertFromUTF8(const char* text, char* out);

using PFN_calc_init = void (*)(int mode);
using PFN_calc_expression = void (*)(const char* expression, double* result, int* ok);
using PFN_calc_error = void (*)(int* error, int* second, int* third, char* text);
using PFN_ConvStringToDouble = int (*)(const char* text, int unit, double* value);
using PFN_ConvDoubleToString = int (*)(double value, int a, int b, int c, char* text);

#if __has_include("OvUtilGfx.h")
#include "OvUtilGfx.h"
#endif
