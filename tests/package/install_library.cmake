# Builds the toolkit as a user does to install it, with no tests and no build type, static or
# shared, and installs it into a prefix of its own, with the program when PROGRAM is on:
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPREFIX=... -DSHARED=ON|OFF -DGENERATOR=...
#         -DCXX_COMPILER=... -DSANITIZE=ON|OFF -DPROGRAM=ON|OFF -P install_library.cmake
foreach(variable SOURCE_DIR BUILD_DIR PREFIX SHARED GENERATOR CXX_COMPILER SANITIZE PROGRAM)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "install_library.cmake: ${variable} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install_library.cmake: failed (${status}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR} -DBUILD_TESTING=OFF
  -DBUILD_SHARED_LIBS=${SHARED} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DWAVORIN_SANITIZE=${SANITIZE}
  -DWAVORIN_INSTALL=${PROGRAM})
if(PROGRAM)
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target glui wavorin)
else()
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target glui)
endif()
# A fresh prefix each time, so that nothing of an earlier install is tested.
file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
