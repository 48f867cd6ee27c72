# Debian's i386 as its build daemons compile it: code for the i686 without
# SSE, every intermediate result in the x87 unit's 80-bit registers
# (FLT_EVAL_METHOD 2). Debian's cross compiler makes the same code as its
# i386 compiler; linked statically, an amd64 kernel runs it as it is.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
