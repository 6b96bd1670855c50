/*
 * Asks the Scripting.FileSystemObject COM class whether a file exists, calling it by name through
 * IDispatch. The constructor creates the object, FileExists looks up and invokes the method, and
 * the destructor releases the object. COM must be initialised on the thread first, as setup's
 * WinMain does. Failed HRESULTs become Failure exceptions in check.
 */
#include "scripting.h"

#include "failure.h"

#include <windows.h>
#include <oleauto.h>

namespace voxt {

namespace {

// Used in error texts; the wide literal in the constructor must name the same class.
constexpr char kProgId[] = "Scripting.FileSystemObject";

void check(HRESULT result, const std::string& operation) {
    if (FAILED(result)) throw Failure(operation, kProgId, systemErrorText(result));
}

// `text` as a new BSTR, converted straight into it (a std::wstring on the way would bring the
// run time's whole wide-string code into setup).
BSTR newBstr(const std::string& text) {
    // The size is passed, so no NUL is counted; an empty text gives 0 and an empty BSTR.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), nullptr, 0);
    BSTR result = SysAllocStringLen(nullptr, length);
    if (result) MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), result, length);
    return result;
}

}  // namespace

FileSystemObject::FileSystemObject() {
    CLSID id;
    check(CLSIDFromProgID(L"Scripting.FileSystemObject", &id), "Cannot find");
    check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                           reinterpret_cast<void**>(&object_)),
          "Cannot create");
}

FileSystemObject::~FileSystemObject() {
    if (object_) object_->Release();
}

bool FileSystemObject::FileExists(const std::string& path) {
    wchar_t name[] = L"FileExists";
    LPOLESTR names[] = {name};
    DISPID method;
    check(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &method),
          "Cannot find FileExists of");

    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = newBstr(path);
    // One positional argument and no named ones.
    DISPPARAMS parameters{&argument, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT called = object_->Invoke(method, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                           &parameters, &result, nullptr, nullptr);
    // Frees the BSTR before check can throw.
    VariantClear(&argument);
    check(called, "Cannot call FileExists of");
    // VARIANT_TRUE is -1, so the value is compared with VARIANT_FALSE, not with 1. A result of
    // another type counts as "does not exist".
    const bool exists = result.vt == VT_BOOL && result.boolVal != VARIANT_FALSE;
    VariantClear(&result);
    return exists;
}

}  // namespace voxt
