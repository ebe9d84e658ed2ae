# cmake -DROOT=<assets folder> -DOUT=<source file> -P EmbedTexts.cmake
# Writes a source file defining Platform::Files::EmbeddedTexts(): every ROOT/Stories/**/*.txt
# under its path relative to ROOT without the extension, bytes unchanged.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/Stories/*.txt)
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(file ${files})
  file(READ ${ROOT}/${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REGEX REPLACE "\\.txt$" "" path "${file}")
  string(APPEND body "constexpr char text${index}[] =\n    \"${escaped}\";\n")
  string(APPEND table "    {\"${path}\", {text${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  set(definition "std::span<const EmbeddedText> EmbeddedTexts() { return {}; }")
else()
  set(definition "namespace {\n\n${body}\nconstexpr EmbeddedText sTexts[] = {\n${table}};\n\n}  // namespace\n\nstd::span<const EmbeddedText> EmbeddedTexts() { return sTexts; }")
endif()
set(content "// Generated from Assets/Stories; do not edit.
#include \"Platform/Files/TextResources.h\"

namespace Platform::Files {

${definition}

}  // namespace Platform::Files
")
file(WRITE ${OUT}.new "${content}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
