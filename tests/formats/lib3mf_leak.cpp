// Sanitizer settings of the formats tests: lib3mf 1.8 opens a ZIP entry per package part and
// never closes it, so LeakSanitizer would fail every run that reads a 3MF with it.
//
// The suppression names lib3mf's frame, not libzip's, so that a leak of our own ZIP writer
// still fails. Seeing that frame takes the slow unwinder: libzip has no frame pointers.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:NMR::COpcPackageReader::openZIPEntryIndexed\n";
}
