find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)

pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
# Pictures from outside: one decoder for each kind, made for untrusted input.
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET spng libjpeg libgif)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi icu-uc)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    # The tests write their own pictures to decode.
    pkg_check_modules(PictureWriters REQUIRED IMPORTED_TARGET libjpeg zlib)
    include(GoogleTest)
endif()
