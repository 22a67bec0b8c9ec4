set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
# Every symbol is bound at load: a first call bound lazily costs more than the binding, and the table of
# bound addresses can then be made read-only.
add_link_options(-Wl,--as-needed -Wl,-z,now)

if(DROV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(DROV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
else()
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# Adds every source file below the given folders to a target, and the headers that nearly all of them include.
function(drov_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/SqliteUtil\\.cpp$|/module/") # Libraries of their own.
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <vector>
    <QDateTime> <QHash> <QJsonArray> <QJsonObject> <QString> <QVariant>)
endfunction()

# A program that users run: the release build puts it beside data/ and www/.
function(drov_program target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT DROV_SANITIZE)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DROV_BIN})
  endif()
  target_compile_definitions(${target} PRIVATE DROV_VERSION="${PROJECT_VERSION}")
endfunction()
