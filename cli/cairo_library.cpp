// cairo_library: the libraries by their sonames, as the dynamic linker would have found them.
#include "cli/cairo_library.h"

#include <dlfcn.h>

#include <optional>

namespace {

struct Loaded {
  std::optional<CairoLibrary> library;
  std::string error;
};

// The address of name in handle, into pointer; false with the loader's reason otherwise.
template <typename Pointer>
bool find(void* handle, const char* name, Pointer& pointer, std::string& error) {
  pointer = reinterpret_cast<Pointer>(dlsym(handle, name));
  if (pointer == nullptr) error = dlerror();
  return pointer != nullptr;
}

Loaded load() {
  Loaded loaded;
  void* cairo = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
  void* fontconfig =
      cairo == nullptr ? nullptr : dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (fontconfig == nullptr) {
    loaded.error = dlerror();
    return loaded;
  }
  CairoLibrary library;
  bool found = true;
#define KWADRIX_FIND_CAIRO(name) found = found && find(cairo, #name, library.name, loaded.error);
#define KWADRIX_FIND_FONTCONFIG(name) \
  found = found && find(fontconfig, #name, library.name, loaded.error);
  KWADRIX_CAIRO_FUNCTIONS(KWADRIX_FIND_CAIRO)
  KWADRIX_FONTCONFIG_FUNCTIONS(KWADRIX_FIND_FONTCONFIG)
#undef KWADRIX_FIND_FONTCONFIG
#undef KWADRIX_FIND_CAIRO
  if (found) loaded.library = library;
  return loaded;
}

}  // namespace

const CairoLibrary* loadCairo(std::string& error) {
  static const Loaded loaded = load();  // once a run; read-only after
  error = loaded.error;
  return loaded.library ? &*loaded.library : nullptr;
}
