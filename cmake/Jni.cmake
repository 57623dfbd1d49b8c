# The phone's host. It needs only JNI's headers, and the desktop game is whole without it.
set(POSY_BRIDGE_CLASS QXSdkManger CACHE STRING "Fully qualified name of the Java class that the game calls on a phone")

# CMake looks for a JDK in a fixed list of places, which lacks Debian's. The compiler knows where it lives.
find_program(JAVAC javac HINTS $ENV{JAVA_HOME}/bin)
if(JAVAC AND NOT JAVA_HOME)
    file(REAL_PATH ${JAVAC} javac_file)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac_file}/../..)
endif()

find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
if(JNI_FOUND)
    add_library(posy_jni STATIC src/runtime/host/jni_host.cpp)
    target_link_libraries(posy_jni PUBLIC posy_runtime JNI::JNI)
    target_compile_definitions(posy_jni PRIVATE POSY_BRIDGE_CLASS="${POSY_BRIDGE_CLASS}")
endif()
