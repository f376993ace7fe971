function(orbix_fuzzer name layer)
    orbix_program(fuzz-${name} SOURCES fuzz/${name}.cpp LAYER ${layer})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
endfunction()

orbix_fuzzer(SaveDecoder Game)
orbix_fuzzer(SaveText Game)
orbix_fuzzer(RichText Engine)
