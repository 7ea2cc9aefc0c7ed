// A library named like the system's dns_sd library but without any of its
// entry points: the program must start and skip discovery with it.
extern "C" int castwell_empty_dnssd_marker()
{
    return 0;
}
