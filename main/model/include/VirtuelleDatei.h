// Virtual files: one set of calls over a disk file or a block of memory, so that the project
// file, object files and network transfers read and write alike from either.
//
// Every operation answers false, 0 or -1 instead of raising; only creation with an empty name
// throws tStillerAbbruch. A disk file is not closed by destruction: callers close it first. The
// memory kind works directly on the caller's buffer record and frees its block only in Rewrite.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Speicherabbild.h"

class tVirtuelleDatei : public TBPObject {
public:
    // A disk file on dateiname, not yet opened. Both texts must not be empty.
    static tVirtuelleDatei* Datei(const char* dateiname, const char* name);
    // A memory file on the caller's record (which must outlive the file).
    static tVirtuelleDatei* Speicher(tPuffer& puffer, const char* name);

    // Virtual operations, in their declared order.
    virtual const char* Bezeichnung() = 0;
    virtual bool Reset() = 0;          // open for reading
    virtual bool OpenExisting() = 0;   // open an existing file for writing
    virtual bool Rewrite() = 0;        // create or truncate, for writing
    virtual bool Read(void* puffer, int32_t n) = 0;
    virtual bool Write(const void* puffer, int32_t n) = 0;
    virtual int32_t Laenge() = 0;
    virtual int32_t Pos() = 0;
    virtual bool Close() = 0;
    virtual int32_t Seek(int32_t offset, int32_t ursprung) = 0;   // 0 start, 1 current, 2 end
    virtual int32_t GetDate() = 0;     // packed date and time (date << 16 | time)
};

class tVirtuelleDateiImpl : public tVirtuelleDatei {
public:
    explicit tVirtuelleDateiImpl(const char* name);
    ~tVirtuelleDateiImpl() override;
    const char* Bezeichnung() override { return Name; }

    char* Name = nullptr;
};

class tVirtuelleDateiDatei : public tVirtuelleDateiImpl {
public:
    tVirtuelleDateiDatei(const char* dateiname, const char* name);
    ~tVirtuelleDateiDatei() override;
    bool Reset() override;
    bool OpenExisting() override;
    bool Rewrite() override;
    bool Read(void* puffer, int32_t n) override;
    bool Write(const void* puffer, int32_t n) override;
    int32_t Laenge() override;
    int32_t Pos() override;
    bool Close() override;
    int32_t Seek(int32_t offset, int32_t ursprung) override;
    int32_t GetDate() override;
    bool Offen() const { return Handle != 0 && Handle != -1; }

    char* Dateiname = nullptr;
    intptr_t Handle = 0;   // 0 while closed
};

class tVirtuelleDateiSpeicher : public tVirtuelleDateiImpl {
public:
    tVirtuelleDateiSpeicher(tPuffer& puffer, const char* name);
    bool Reset() override;
    bool OpenExisting() override;
    bool Rewrite() override;
    bool Read(void* puffer, int32_t n) override;
    bool Write(const void* puffer, int32_t n) override;
    int32_t Laenge() override;
    int32_t Pos() override;
    bool Close() override;
    int32_t Seek(int32_t offset, int32_t ursprung) override;
    int32_t GetDate() override;
    bool SpeicherBesorgen(int32_t n);   // grows the block to at least n bytes
    int32_t Kapazitaet() const { return kapazitaet_; }

private:
    tPuffer& puffer_;
    int32_t position_ = 0;
    int32_t kapazitaet_ = 0;
};

// ---- file helpers of the object files ----
// Open modes: 0 read, 1 write (existing file), 0x1001 create for writing.
bool DateiOeffnenMitModus(intptr_t& handle, const char* dateiname, int32_t modus);
bool DateiOeffnenZumLesen(intptr_t& handle, const char* dateiname);
bool DateiOeffnenSchreiben(intptr_t& handle, const char* dateiname);
bool DateiOeffnenLesen(intptr_t& handle, const char* dateiname);
bool DateiSchliessen(intptr_t& handle);
bool DateiLesbar(const char* dateiname);
int32_t DateiLaenge(intptr_t handle);
