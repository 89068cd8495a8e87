# Build options shared by every target: warnings always, sanitizers on request.
# Every target links mirelda_options, so the flags really reach all code.
add_library(mirelda_options INTERFACE)
target_compile_features(mirelda_options INTERFACE cxx_std_20)
target_compile_options(mirelda_options INTERFACE -Wall -Wextra)

option(MIRELDA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviourSanitizer" OFF)
if(MIRELDA_SANITIZE)
  target_compile_options(mirelda_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mirelda_options INTERFACE -fsanitize=address,undefined)
endif()
